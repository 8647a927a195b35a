#pragma once

#include <maya/MFnDagNode.h>
#include <maya/MPoint.h>
#include <maya/MTesselationParams.h>

class MDoubleArray;
class MPointArray;

#ifndef kMFnNurbsEpsilon
#define kMFnNurbsEpsilon 1.0e-3
#endif

/// Works on a surface shape or on surface data. CV (u, v) has the index u * numCVsInV() + v.
/// Parameters outside the knot domain are clamped to it. World space needs a path to the shape, or data that carries
/// its matrix.
class MFnNurbsSurface : public MFnDagNode {
public:
    enum Form { kInvalid = 0, kOpen, kClosed, kPeriodic, kLast };

    MFnNurbsSurface() = default;
    MFnNurbsSurface(const MObject& object, MStatus* status = nullptr);
    MFnNurbsSurface(const MDagPath& path, MStatus* status = nullptr);

    MFn::Type type() const override { return MFn::kNurbsSurface; }
    using MFnDagNode::setObject;
    /// The path of a transform stands for its shape.
    MStatus setObject(const MDagPath& path) override;

    /// Fills surface data, or makes a shape under a transform; given neither, it makes and returns a new transform.
    MObject create(const MPointArray& controlVertices, const MDoubleArray& uKnots, const MDoubleArray& vKnots,
                   unsigned int degreeInU, unsigned int degreeInV, Form formU, Form formV, bool createRational,
                   MObject& parentOrOwner = MObject::kNullObj, MStatus* status = nullptr);
    /// Takes the source's object-space CVs and its trims, but not its matrix.
    MObject copy(const MObject& source, MObject& parentOrOwner = MObject::kNullObj, MStatus* status = nullptr);

    int degreeU(MStatus* status = nullptr) const;
    int degreeV(MStatus* status = nullptr) const;
    Form formInU(MStatus* status = nullptr) const;
    Form formInV(MStatus* status = nullptr) const;
    int numCVsInU(MStatus* status = nullptr) const;
    int numCVsInV(MStatus* status = nullptr) const;
    MStatus getCV(unsigned int indexU, unsigned int indexV, MPoint& point, MSpace::Space space = MSpace::kObject) const;
    MStatus getCVs(MPointArray& points, MSpace::Space space = MSpace::kObject) const;
    MStatus setCVs(const MPointArray& points, MSpace::Space space = MSpace::kObject);

    int numKnotsInU(MStatus* status = nullptr) const;
    int numKnotsInV(MStatus* status = nullptr) const;
    double knotInU(unsigned int index, MStatus* status = nullptr) const;
    double knotInV(unsigned int index, MStatus* status = nullptr) const;
    MStatus getKnotsInU(MDoubleArray& knots) const;
    MStatus getKnotsInV(MDoubleArray& knots) const;
    MStatus getKnotDomain(double& startU, double& endU, double& startV, double& endV) const;

    MStatus getPointAtParam(double paramU, double paramV, MPoint& point, MSpace::Space space = MSpace::kObject) const;
    /// The unit vector along dP/du ^ dP/dv.
    MVector normal(double paramU, double paramV, MSpace::Space space = MSpace::kObject,
                   MStatus* status = nullptr) const;
    /// dP/du and dP/dv, not normalised.
    MStatus getTangents(double paramU, double paramV, MVector& tangentU, MVector& tangentV,
                        MSpace::Space space = MSpace::kObject) const;
    MPoint closestPoint(const MPoint& toThisPoint, double* paramU = nullptr, double* paramV = nullptr,
                        bool ignoreTrimBoundaries = false, double tolerance = kMFnNurbsEpsilon,
                        MSpace::Space space = MSpace::kObject, MStatus* status = nullptr) const;

    bool isTrimmedSurface(MStatus* status = nullptr) const;
    /// True where the trims have left the surface standing.
    bool isPointInTrimmedRegion(double paramU, double paramV, MStatus* status = nullptr) const;

    /// An object-space mesh, put where `MFnMesh::create` would put it.
    MObject tesselate(const MTesselationParams& params = MTesselationParams::fsDefaultTesselationParams,
                      MObject parentOrOwner = MObject::kNullObj, MStatus* status = nullptr);

protected:
    bool accepts(const MObject& object) const override;
};
