#pragma once

#include "geometry/mesh/Mesh.h"

namespace host {

/// Collects a mesh whose every corner has a UV.
class MeshBuilder {
public:
    struct Corner {
        int vertex = 0;
        int uv = 0;
    };

    /// These return the new id.
    int addPoint(const MVector& point);
    int addUV(double u, double v);

    /// Takes three or more corners, with ids that this builder gave.
    void addFace(std::span<const Corner> corners);
    void addFace(std::initializer_list<Corner> corners) { addFace(std::span(corners.begin(), corners.end())); }

    Mesh finish() &&;

private:
    std::vector<MFloatVector> m_points;
    std::vector<Mesh::UV> m_uvs;
    std::vector<int> m_counts;
    std::vector<int> m_vertexIds;
    std::vector<int> m_uvIds;
};

} // namespace host
