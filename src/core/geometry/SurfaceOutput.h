#pragma once

#include "core/geometry/DevudObject.h"

#include <maya/MDoubleArray.h>
#include <maya/MFnNurbsSurface.h>
#include <maya/MMatrix.h>
#include <maya/MPointArray.h>

class SurfaceInput;

/// Writes a copy of a surface, trims and all, whose CVs the owner has moved.
class SurfaceOutput : public DevudObject {
public:
    explicit SurfaceOutput(const MDataHandle& handle) : DevudObject(handle, true) {}

    MStatus setHandle(const MDataHandle& handle);
    MStatus copyTopology(const SurfaceInput& source);
    MStatus transformCVs(const MMatrix& matrix);

    /// Sets a copy of `sourceSurface` with `cvs` on the output. On failure it is null and the output stays as it was.
    MObject create(const MObject& sourceSurface);

    MPointArray cvs; ///< In object space; CV (u, v) has the index u * numCVsInV + v.
    unsigned cvCount = 0;
    MObject newData; ///< What `create` made last.

    // The source's, for the owner to read; `create` takes them from the surface it copies.
    MDoubleArray knotsU;
    MDoubleArray knotsV;
    int degreeU = 0;
    int degreeV = 0;
    MFnNurbsSurface::Form formU = MFnNurbsSurface::kInvalid;
    MFnNurbsSurface::Form formV = MFnNurbsSurface::kInvalid;
};
