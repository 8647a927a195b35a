#include "geometry/mesh/MeshTopology.h"

#include "geometry/mesh/Mesh.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>

namespace host {
namespace {

std::uint64_t keyOf(const MeshTopology::Edge& edge)
{
    const auto [low, high] = std::minmax(edge[0], edge[1]);
    return static_cast<std::uint64_t>(low) << 32 | static_cast<std::uint32_t>(high);
}

} // namespace

MeshTopology::MeshTopology(const Mesh& mesh)
{
    numberEdges(mesh);
    m_edgeFaces = FaceLists(mesh, m_cornerEdges, edgeCount());
    m_vertexFaces = FaceLists(mesh, mesh.cornerVertices(), mesh.vertexCount());
}

void MeshTopology::numberEdges(const Mesh& mesh)
{
    // Open addressing in a table of edge numbers that is at most two thirds full, with Fibonacci hashing.
    const auto corners = static_cast<std::uint64_t>(mesh.cornerCount());
    const int bits = static_cast<int>(std::bit_width(corners + corners / 2 + 1));
    std::vector<int> table(std::size_t{1} << bits, -1);
    const auto numberOf = [&](const Edge& edge) {
        const std::uint64_t key = keyOf(edge);
        std::size_t slot = key * 0x9E3779B97F4A7C15 >> (64 - bits);
        while (table[slot] >= 0 && keyOf(m_edges[table[slot]]) != key)
            slot = (slot + 1) & (table.size() - 1);
        if (table[slot] < 0) {
            table[slot] = edgeCount();
            m_edges.push_back(edge);
        }
        return table[slot];
    };

    // A closed mesh has an edge for every two corners; an open one grows past that, and gives back what it overshot.
    m_edges.reserve(corners / 2);
    m_cornerEdges.reserve(corners);
    for (int face = 0; face < mesh.faceCount(); ++face) {
        const std::span<const int> vertices = mesh.faceVertices(face);
        for (std::size_t i = 1; i < vertices.size(); ++i)
            m_cornerEdges.push_back(numberOf({vertices[i - 1], vertices[i]}));
        m_cornerEdges.push_back(numberOf({vertices.back(), vertices.front()}));
    }
    m_edges.shrink_to_fit();
}

MeshTopology::FaceLists::FaceLists(const Mesh& mesh, const std::vector<int>& cornerKeys, int keyCount)
    : m_starts(keyCount), m_faces(cornerKeys.size())
{
    for (const int key : cornerKeys)
        ++m_starts[key];
    std::exclusive_scan(m_starts.begin(), m_starts.end(), m_starts.begin(), 0);

    m_ends = m_starts;
    for (int face = 0; face < mesh.faceCount(); ++face) {
        for (int corner = mesh.firstCorner(face); corner < mesh.firstCorner(face + 1); ++corner) {
            const int key = cornerKeys[corner];
            if (m_ends[key] == m_starts[key] || m_faces[m_ends[key] - 1] != face)
                m_faces[m_ends[key]++] = face;
        }
    }
}

} // namespace host
