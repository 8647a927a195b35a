#pragma once

#include "geometry/mesh/Mesh.h"
#include "geometry/nurbs/NurbsSurface.h"

namespace host {

/// Triangles that face as the surface does, finer where it bends and cut along its trims. A periodic seam is welded,
/// UVs run from 0 to 1 over the domain, and creases are hard edges.
Mesh tessellate(const NurbsSurface& surface);

} // namespace host
