#pragma once

#include "core/geometry/VoModel.h"

#include <maya/MDoubleArray.h>
#include <maya/MFnNurbsCurve.h>

/// The model of a NURBS curve. It has two sides: the curve that was read, behind `curveFn`, and the stored points,
/// knots and degree from which `create` builds a new one. Queries ask the first, the `cached` ones the second.
class Curve : public VoModel {
public:
    explicit Curve(bool isOutput);
    Curve(const MDataHandle& handle, bool isOutput);

    MObject create() override;
    MStatus copyTopology(const VoModel& source) override;

    /// Stores only `pointCount` and `degree`.
    MStatus readHandle(MDataHandle handle) override;
    MStatus readDagPath(MDagPath path) override;

    /// Lowers `degree` when there are too few points for it, and opens a periodic `form`.
    void makeUniformKnots(double start, double end) override;

    /// A curve has no v and no normal, so `v` and `offset` play no part.
    MPoint pointAtParam(double u, double v, double offset, MSpace::Space space) const override;
    MPoint closestPointSpan(const MPoint& p, MSpace::Space space, int* cvIndex, int* spanU, int* spanV, double* u,
                            double* v) const override;
    int numPoints() const override;
    MPoint point(int index) const override;
    void getPoints(MPointArray& out, MSpace::Space space) const override;

    double closestParam(const MPoint& p, MSpace::Space space) const;
    void getKnots(MDoubleArray& out) const;
    int numEditPoints() const;
    double editPointParam(int index) const;
    int cachedNumEditPoints() const;
    double cachedEditPointParam(int index) const;

    MFnNurbsCurve curveFn;
    MDoubleArray knots;
    int knotCount = 0;
    int degree = 0;
    MFnNurbsCurve::Form form = MFnNurbsCurve::kInvalid;
};
