/*
 * Gathers points, UVs and faces in flat lists, which `finish` turns into a `Mesh`, moving the
 * points and UVs out of the builder.
 */
#include "geometry/mesh/MeshBuilder.h"

namespace host {

int MeshBuilder::addPoint(const MVector& point)
{
    m_points.emplace_back(point);
    return static_cast<int>(m_points.size()) - 1;
}

int MeshBuilder::addUV(double u, double v)
{
    m_uvs.push_back({static_cast<float>(u), static_cast<float>(v)});
    return static_cast<int>(m_uvs.size()) - 1;
}

void MeshBuilder::addFace(std::span<const Corner> corners)
{
    m_counts.push_back(static_cast<int>(corners.size()));
    for (const Corner& corner : corners) {
        m_vertexIds.push_back(corner.vertex);
        m_uvIds.push_back(corner.uv);
    }
}

Mesh MeshBuilder::finish() &&
{
    Mesh mesh = Mesh::create(std::move(m_points), m_counts, m_vertexIds).value();
    // Must precede `assignUVs`, which checks the ids against the number of UVs.
    mesh.setUVs(std::move(m_uvs));
    mesh.assignUVs(m_counts, m_uvIds);
    return mesh;
}

} // namespace host
