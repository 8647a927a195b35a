#pragma once

#include "core/geometry/DevudObject.h"

#include <maya/MFnNurbsSurface.h>
#include <maya/MMatrix.h>
#include <maya/MPointArray.h>

/// The NURBS surface on an input, for a node that passes it on through a `SurfaceOutput`.
class SurfaceInput : public DevudObject {
public:
    explicit SurfaceInput(const MDataHandle& handle);

    /// Always succeeds; `status` tells whether the handle held a surface.
    MStatus read(const MDataHandle& handle);

    MStatus getCVs(MPointArray& out, MSpace::Space space) const;

    MFnNurbsSurface surfaceFn;
    MMatrix geometryMatrix; ///< Object to world, as it came with the data.
};
