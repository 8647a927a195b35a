/*
 * Takes a shape's own mesh, or a tessellation of its surface, and brings the points and normals
 * into world space.
 */
#include "viewport/PlacedMesh.h"

#include "geometry/Shapes.h"
#include "geometry/nurbs/Tessellation.h"

namespace host {

PlacedMesh::PlacedMesh(const VisibleShape& shape)
{
    // m_mesh points at the empty m_tessellation from the start, so other shapes need no case of
    // their own.
    if (const Mesh* mesh = meshOf(shape.node->toMObject()))
        m_mesh = mesh;
    else if (const NurbsSurface* surface = surfaceOf(shape.node->toMObject()))
        m_tessellation = tessellate(*surface);

    const Imath::M44f toWorld = toDrawn(shape.toWorld);
    // Normals need the inverse transpose to stay perpendicular under uneven scaling; normal() then
    // restores their length.
    m_normalsToWorld = toWorld.inverse().transposed();
    m_mirrored = toWorld.determinant() < 0;
    m_points.reserve(m_mesh->points().size());
    for (const MFloatVector& point : m_mesh->points())
        m_points.push_back(toDrawn(point) * toWorld);
}

Imath::V3f PlacedMesh::normal(int corner) const
{
    Imath::V3f turned;
    m_normalsToWorld.multDirMatrix(toDrawn(m_mesh->cornerNormals()[corner]), turned);
    return turned.normalized();
}

} // namespace host
