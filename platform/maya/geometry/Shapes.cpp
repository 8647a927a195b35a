/*
 * Reads go through a short-lived View, yet the pointer it yields outlives it because the shape or
 * data keeps the geometry; the one edit goes through editable and stops when that gives null.
 */
#include "geometry/Shapes.h"

#include "geometry/Access.h"

namespace host {

const Mesh* meshOf(const MObject& shapeOrData)
{
    return View<Mesh>(shapeOrData).get();
}

const NurbsSurface* surfaceOf(const MObject& shapeOrData)
{
    return View<NurbsSurface>(shapeOrData).get();
}

const NurbsCurve* curveOf(const MObject& shapeOrData)
{
    return View<NurbsCurve>(shapeOrData).get();
}

MStatus trimSurface(const MObject& shapeOrData, TrimRegion region)
{
    NurbsSurface* surface = editable<NurbsSurface>(shapeOrData);
    if (!surface)
        return MS::kFailure;
    surface->setTrim(std::move(region));
    return MS::kSuccess;
}

} // namespace host
