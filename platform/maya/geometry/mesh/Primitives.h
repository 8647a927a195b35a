#pragma once

#include "geometry/mesh/Mesh.h"

/// Meshes about the origin, with y as their axis and UVs from 0 to 1. Counts are at least 1, and 3 for the sphere.
namespace host {

/// Faces up. Vertices run along +x, row after row towards -z.
Mesh makePolyPlane(double width, double depth, int columns, int rows);

/// The sides come as front (+z), top, back, bottom, right and left, unfolded to a T in UV. The box's edges are hard.
Mesh makePolyCube(const MVector& size, const std::array<int, 3>& divisions);

/// Rings from the bottom up, then the bottom and the top pole; quads, then the two caps' triangles.
Mesh makePolySphere(double radius, int around, int up);

} // namespace host
