#pragma once

#include "core/geometry/VoModel.h"

#include <maya/MDoubleArray.h>
#include <maya/MFnNurbsSurface.h>

/// The model of a NURBS surface. CV (u, v) has the index u * numCVsInV + v.
class Surface : public VoModel {
public:
    Surface(const MDataHandle& handle, bool isOutput);

    MObject create() override;
    MStatus copyTopology(const VoModel& source) override;
    MStatus readHandle(MDataHandle handle) override;
    MStatus readDagPath(MDagPath path) override;
    void normalizeKnots() override;

    /// Takes `pointCount` as the number of CVs in each direction.
    void makeUniformKnots(double start, double end) override;
    MPoint pointAtParam(double u, double v, double offset, MSpace::Space space) const override;
    MPoint closestPointSpan(const MPoint& p, MSpace::Space space, int* cvIndex, int* spanU, int* spanV, double* u,
                            double* v) const override;
    MPoint closestPoint(const MPoint& p, MSpace::Space space, double* u, double* v) const override;
    int cvIndexAtParam(double u, double v) const override;
    MVector normalAtParam(double u, double v, MSpace::Space space) const override;
    MVector normalAtPoint(int index, MSpace::Space space) const override;
    MStatus getTangents(double u, double v, MSpace::Space space, MVector& uTangent, MVector& vTangent) const override;
    MPoint point(int index) const override;
    void getPoints(MPointArray& out, MSpace::Space space) const override;
    bool isPointInTrimmedRegion(double u, double v) const override;

    void getKnotsInU(MDoubleArray& out) const;
    void getKnotsInV(MDoubleArray& out) const;

    MFnNurbsSurface surfaceFn; ///< Attached to the surface that was read.

    // What `create` builds from, beside `points`.
    MDoubleArray knotsU;
    MDoubleArray knotsV;
    int knotCountU = 0;
    int knotCountV = 0;
    int degreeU = 0;
    int degreeV = 0;
    MFnNurbsSurface::Form formU = MFnNurbsSurface::kInvalid;
    MFnNurbsSurface::Form formV = MFnNurbsSurface::kInvalid;

private:
    int spanInU(double u) const;
    int spanInV(double v) const;
};
