/*
 * Attaches a function set to the surface on an input handle, keeps the matrix that came with it,
 * and fetches CVs only when asked.
 */
#include "core/geometry/SurfaceInput.h"

SurfaceInput::SurfaceInput(const MDataHandle& handle) : DevudObject(handle, false)
{
    read(handle);
}

MStatus SurfaceInput::read(const MDataHandle& newHandle)
{
    handle = newHandle;
    object = handle.asNurbsSurface();
    status = surfaceFn.setObject(object);
    reportError("d)Error createing surface function set: "); // spelt as the plug-in has always printed it
    geometryMatrix = handle.geometryTransformMatrix();
    return MStatus::kSuccess;
}

MStatus SurfaceInput::getCVs(MPointArray& out, MSpace::Space space) const
{
    // Emptied first, so that old CVs do not outlive a failed fetch.
    out.clear();
    return surfaceFn.getCVs(out, space);
}
