#pragma once

#include <maya/MFloatVector.h>

#include <vector>

namespace host {

class Mesh;

/// Works out what `Mesh::cornerNormals` keeps. Faces count by their area.
std::vector<MFloatVector> shadeCorners(const Mesh& mesh);

/// The mean of the corner normals at each vertex; up for a vertex that no face uses.
std::vector<MFloatVector> vertexNormals(const Mesh& mesh);

} // namespace host
