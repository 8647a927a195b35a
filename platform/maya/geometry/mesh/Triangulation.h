#pragma once

#include <vector>

namespace host {

class Mesh;

/// Appends the n - 2 triangles of a face as three corners each, in the face's winding. A convex face becomes a fan
/// about its first corner, so a triangle stays as it is.
void triangulateFace(const Mesh& mesh, int face, std::vector<int>& corners);

/// Three corners for each triangle of the whole mesh.
std::vector<int> triangulate(const Mesh& mesh);

/// The sum of its triangles' areas, which for a warped face is more than its area vector's length.
double faceArea(const Mesh& mesh, int face);

} // namespace host
