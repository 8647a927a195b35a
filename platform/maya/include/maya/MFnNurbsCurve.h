#pragma once

#include <maya/MFnDagNode.h>
#include <maya/MPoint.h>

class MDoubleArray;
class MPointArray;

#ifndef kMFnNurbsEpsilon
#define kMFnNurbsEpsilon 1.0e-3
#endif

/// Works on a curve shape or on curve data. Parameters outside the knot domain are clamped to it.
/// World space needs a path to the shape, or data that carries its matrix.
class MFnNurbsCurve : public MFnDagNode {
public:
    enum Form { kInvalid = 0, kOpen, kClosed, kPeriodic, kLast };

    MFnNurbsCurve() = default;
    MFnNurbsCurve(const MObject& object, MStatus* status = nullptr);
    MFnNurbsCurve(const MDagPath& path, MStatus* status = nullptr);

    MFn::Type type() const override { return MFn::kNurbsCurve; }
    using MFnDagNode::setObject;
    /// The path of a transform stands for its shape.
    MStatus setObject(const MDagPath& path) override;

    /// Fills curve data, or makes a shape under a transform; given neither, it makes and returns a new transform.
    MObject create(const MPointArray& controlVertices, const MDoubleArray& knots, unsigned int degree, Form form,
                   bool create2D, bool createRational, MObject& parentOrOwner = MObject::kNullObj,
                   MStatus* status = nullptr);

    int degree(MStatus* status = nullptr) const;
    Form form(MStatus* status = nullptr) const;
    int numCVs(MStatus* status = nullptr) const;
    int numSpans(MStatus* status = nullptr) const;
    MStatus getCV(unsigned int index, MPoint& point, MSpace::Space space = MSpace::kObject) const;
    MStatus getCVs(MPointArray& points, MSpace::Space space = MSpace::kObject) const;
    MStatus setCVs(const MPointArray& points, MSpace::Space space = MSpace::kObject);

    int numKnots(MStatus* status = nullptr) const;
    double knot(unsigned int index, MStatus* status = nullptr) const;
    MStatus getKnots(MDoubleArray& knots) const;
    MStatus getKnotDomain(double& start, double& end) const;

    MStatus getPointAtParam(double param, MPoint& point, MSpace::Space space = MSpace::kObject) const;
    MPoint closestPoint(const MPoint& toThisPoint, double* param = nullptr, double tolerance = kMFnNurbsEpsilon,
                        MSpace::Space space = MSpace::kObject, MStatus* status = nullptr) const;

protected:
    bool accepts(const MObject& object) const override;
};
