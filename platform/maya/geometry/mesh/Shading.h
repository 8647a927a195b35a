#pragma once

#include <maya/MFloatVector.h>

#include <vector>

namespace host {

class Mesh;

/// Works out what `Mesh::cornerNormals` keeps. Faces count by their area.
std::vector<MFloatVector> shadeCorners(const Mesh& mesh);

/// The distinct normals of a mesh: the corners of one vertex that have the same normal share an entry. Entries are
/// numbered in the order of the corners that first use them, so the list's order is not that of the vertices.
struct NormalList {
    std::vector<MFloatVector> normals;
    std::vector<int> cornerEntries; ///< One for each corner.
};

NormalList normalList(const Mesh& mesh);

} // namespace host
