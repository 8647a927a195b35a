#pragma once

#include "core/geometry/DevudObject.h"

#include <maya/MMatrix.h>
#include <maya/MPoint.h>
#include <maya/MPointArray.h>
#include <maya/MTypes.h>
#include <maya/MVector.h>

/// A curve, surface or mesh as the effects see it. An input model answers queries about the geometry it has read; an
/// output model is filled by its owner and then `create`d. A query that makes no sense for a kind of model gives the
/// origin, zero or failure.
class VoModel : public DevudObject {
public:
    using DevudObject::DevudObject;
    virtual ~VoModel() = default;

    /// Builds new data from the stored arrays, sets it on `handle` and returns it; null on failure.
    virtual MObject create();

    /// Fills the stored arrays from a model of the same kind, in object space.
    virtual MStatus copyTopology(const VoModel& source);

    /// Binds the model to this evaluation's handle; an input model reads it. The outcome is in `status`.
    virtual MStatus readHandle(MDataHandle handle);
    virtual MStatus readDagPath(MDagPath path);

    /// Rescales the stored knots to run from 0 to 1.
    virtual void normalizeKnots();

    /// Stores clamped, evenly spaced knots for `pointCount` CVs.
    virtual void makeUniformKnots(double start, double end);

    /// The point at (u, v), moved along the normal by `offset`.
    virtual MPoint pointAtParam(double u, double v, double offset, MSpace::Space space) const;

    /// A coarse closest point, with its parameters and the spans that hold them. Any of the outputs may be null.
    virtual MPoint closestPointSpan(const MPoint& p, MSpace::Space space, int* cvIndex, int* spanU, int* spanV,
                                    double* u, double* v) const;
    virtual MPoint closestPoint(const MPoint& p, MSpace::Space space, double* u, double* v) const;
    virtual int cvIndexAtParam(double u, double v) const;
    virtual MVector normalAtParam(double u, double v, MSpace::Space space) const;

    /// The normal where the geometry comes closest to that stored point.
    virtual MVector normalAtPoint(int index, MSpace::Space space) const;
    virtual MStatus getTangents(double u, double v, MSpace::Space space, MVector& uTangent, MVector& vTangent) const;
    virtual int numPoints() const;

    /// In world space.
    virtual MPoint point(int index) const;
    virtual void getPoints(MPointArray& out, MSpace::Space space) const;
    virtual bool isPointInTrimmedRegion(double u, double v) const;

    MPointArray points; ///< CVs or vertices: in world space when read, in object space for `create`.
    int pointCount = 0;
    MMatrix geometryMatrix; ///< Object to world, as it came with the data.
};
