/*
 * Builds polygon meshes from plain lists and works out what follows from them. `create` and
 * `assignUVs` check their whole input before they store it, so stored ids can be followed without
 * checks. Topology and shaded normals are made on demand: the topology lives while a caller holds
 * it, and the normals last until `transform`, `setEdgeSmooth` or `lockNormals` resets them. Moving
 * points leaves the faces alone, so edge numbers stay valid through it.
 */
#include "geometry/mesh/Mesh.h"

#include "geometry/mesh/Shading.h"

#include <algorithm>
#include <numeric>

namespace host {
namespace {

bool allBelow(std::span<const int> ids, std::size_t limit)
{
    return std::ranges::all_of(ids, [&](int id) { return id >= 0 && static_cast<std::size_t>(id) < limit; });
}

} // namespace

std::optional<Mesh> Mesh::create(std::vector<MFloatVector> points, std::span<const int> cornerCounts,
                                 std::span<const int> cornerVertices)
{
    std::size_t corners = 0;
    for (const int count : cornerCounts) {
        // The test for fewer than three comes first because a negative count would wrap in the
        // unsigned sum after it.
        if (count < 3 || corners + count > cornerVertices.size())
            return std::nullopt;
        corners += count;
    }
    if (corners != cornerVertices.size() || !allBelow(cornerVertices, points.size()))
        return std::nullopt;
    Mesh mesh;
    mesh.m_points = std::move(points);
    mesh.m_faceCount = static_cast<int>(cornerCounts.size());
    // Meshes of quads or of triangles alone, which are most, need no list of where their faces start.
    if (std::ranges::adjacent_find(cornerCounts, std::ranges::not_equal_to()) == cornerCounts.end()) {
        mesh.m_faceSize = cornerCounts.empty() ? 0 : cornerCounts.front();
    } else {
        // Counts of 4, 3 and 4 give starts of 0, 4, 7 and 11; the extra entry at the end lets
        // `faceSize` subtract for the last face too.
        std::vector<int> faceStarts(cornerCounts.size() + 1);
        std::inclusive_scan(cornerCounts.begin(), cornerCounts.end(), faceStarts.begin() + 1);
        mesh.m_faceStarts = SharedArray<int>(std::move(faceStarts));
    }
    mesh.m_cornerVertices = SharedArray<int>(cornerVertices);
    return mesh;
}

bool Mesh::sharesFacesAndUVsWith(const Mesh& other) const
{
    return m_faceSize == other.m_faceSize && m_faceStarts.isSharedWith(other.m_faceStarts) &&
           m_cornerVertices.isSharedWith(other.m_cornerVertices) && m_uvs.isSharedWith(other.m_uvs) &&
           m_cornerUVs.isSharedWith(other.m_cornerUVs);
}

void Mesh::transform(const MMatrix& matrix)
{
    for (MFloatVector& point : m_points)
        point = MPoint(point) * matrix;
    // Normals take the inverse transpose to stay at right angles to the surface: when x is
    // doubled, a normal along (1, 1, 0) must go to (0.5, 1, 0) before it is made unit.
    m_lockedNormals.transform(matrix.inverse().transpose());
    m_cornerNormals.reset();
}

// Half the sum of the cross products over a fan of triangles. A unit square gives 1 + 1, halved to
// 1; in a flat concave face the triangles that turn backwards subtract.
MVector Mesh::areaVector(int face) const
{
    // Each spoke from the first vertex is worked out once, and crossed with the next.
    const int* vertices = m_cornerVertices->data() + firstCorner(face);
    const int size = faceSize(face);
    const MVector first(m_points[vertices[0]]);
    MVector spoke = MVector(m_points[vertices[1]]) - first;
    MVector sum;
    for (int i = 2; i < size; ++i) {
        const MVector next = MVector(m_points[vertices[i]]) - first;
        sum += spoke ^ next;
        spoke = next;
    }
    return sum / 2;
}

MVector Mesh::faceNormal(int face) const
{
    const MVector area = areaVector(face);
    const double size = area.length();
    // A face without area has no direction, and dividing by its zero length would give no usable
    // normal.
    return size > 0 ? area / size : MVector::yAxis;
}

std::shared_ptr<const MeshTopology> Mesh::topology() const
{
    std::shared_ptr<const MeshTopology> topology = m_topology.lock();
    if (!topology) {
        topology = std::make_shared<const MeshTopology>(*this);
        m_topology = topology;
        // Outlives the topology, so `edgeCount` need not build it again.
        m_edgeCount = topology->edgeCount();
    }
    return topology;
}

int Mesh::edgeCount() const
{
    return m_edgeCount >= 0 ? m_edgeCount : topology()->edgeCount();
}

void Mesh::setEdgeSmooth(int edge, bool smooth)
{
    if (isEdgeSmooth(edge) == smooth)
        return;
    // Sized once: the faces, and so the edges, never change.
    if (m_hardEdges.empty())
        m_hardEdges.resize(edgeCount());
    // Stored as hard rather than smooth, so that an empty list can stand for a mesh whose edges
    // are all smooth.
    m_hardEdges[edge] = !smooth;
    m_cornerNormals.reset();
}

const MFloatVector* Mesh::lockedNormal(int corner) const
{
    return m_lockedNormals.at(corner, m_cornerVertices[corner]);
}

void Mesh::lockNormals(std::span<const int> corners, std::span<const MVector> normals, const MMatrix& matrix)
{
    m_lockedNormals.lock(corners, normals, matrix, *m_cornerVertices, vertexCount());
    m_cornerNormals.reset();
}

const std::vector<MFloatVector>& Mesh::cornerNormals() const
{
    return m_cornerNormals.get([this] { return shadeCorners(*this); });
}

bool Mesh::setUVs(std::vector<UV> uvs)
{
    if (!acceptsUVCount(uvs.size()))
        return false;
    m_uvs = SharedArray<UV>(std::move(uvs));
    return true;
}

bool Mesh::setUVs(std::span<const float> u, std::span<const float> v)
{
    if (u.size() != v.size() || !acceptsUVCount(u.size()))
        return false;
    m_uvs = SharedArray<UV>::generated(u.size(), [&](std::size_t i) { return UV{u[i], v[i]}; });
    return true;
}

/// Checked whole before the first id is written, so that a refused assignment leaves the mesh as it was.
bool Mesh::assignUVs(std::span<const int> counts, std::span<const int> ids)
{
    if (std::ssize(counts) != faceCount() || !allBelow(ids, m_uvs.size()))
        return false;
    std::size_t assigned = 0;
    for (int face = 0; face < faceCount(); ++face) {
        // Refuses a negative count as well, so the sum below cannot wrap.
        if (counts[face] != 0 && counts[face] != faceSize(face))
            return false;
        assigned += counts[face];
    }
    if (assigned != ids.size())
        return false;

    // Mostly every corner has a UV, and the ids are the corners' own list.
    if (ids.size() == m_cornerVertices.size()) {
        // Every face has at least three corners, so the totals match just when no face was left
        // without ids.
        m_cornerUVs = SharedArray<int>(ids);
        return true;
    }
    std::vector<int> cornerUVs;
    cornerUVs.reserve(m_cornerVertices.size());
    // With faces of 4 and 3 corners, counts of 0 and 3 and ids 5, 6 and 7, the list becomes -1
    // four times and then 5, 6, 7.
    for (int face = 0; face < faceCount(); ++face) {
        if (counts[face] == 0) {
            cornerUVs.insert(cornerUVs.end(), faceSize(face), -1);
        } else {
            cornerUVs.insert(cornerUVs.end(), ids.begin(), ids.begin() + counts[face]);
            ids = ids.subspan(counts[face]);
        }
    }
    m_cornerUVs = SharedArray<int>(std::move(cornerUVs));
    return true;
}

} // namespace host
