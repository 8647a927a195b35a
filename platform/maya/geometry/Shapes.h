#pragma once

#include "geometry/mesh/Mesh.h"
#include "geometry/nurbs/NurbsCurve.h"
#include "geometry/nurbs/NurbsSurface.h"

#include <maya/MObject.h>

namespace host {

/// The object-space geometry of a shape, whose history this evaluates, or of geometry data. Null for an object of
/// another kind and for one that has no geometry yet. Valid until the shape or the data changes.
const Mesh* meshOf(const MObject& shapeOrData);
const NurbsSurface* surfaceOf(const MObject& shapeOrData);
const NurbsCurve* curveOf(const MObject& shapeOrData);

/// Trims a surface shape that has no history, or surface data. Fails for anything else.
MStatus trimSurface(const MObject& shapeOrData, TrimRegion region);

} // namespace host
