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
}

MeshTopology::Edge MeshTopology::edge(const Mesh& mesh, int edge) const
{
    const int face = facesAtEdge(edge).front();
    const std::span<const int> vertices = mesh.faceVertices(face);
    std::size_t i = 0;
    while (i + 1 < vertices.size() && m_cornerEdges[mesh.firstCorner(face) + i] != edge)
        ++i;
    return {vertices[i], vertices[(i + 1) % vertices.size()]};
}

std::span<const int> MeshTopology::facesAtVertex(const Mesh& mesh, int vertex) const
{
    if (!m_vertexFaces)
        m_vertexFaces.emplace(mesh, mesh.cornerVertices(), mesh.vertexCount());
    return (*m_vertexFaces)[vertex];
}

void MeshTopology::numberEdges(const Mesh& mesh)
{
    // Open addressing in a table of edge numbers that is at most two thirds full, with Fibonacci hashing. It starts at
    // the size that a closed mesh needs, an edge for every two corners, and doubles when an open one outgrows it.
    const auto corners = static_cast<std::uint64_t>(mesh.cornerCount());
    std::vector<Edge> edges;
    int bits = 0;
    std::vector<int> table;
    const auto slotOf = [&](std::uint64_t key) {
        std::size_t slot = key * 0x9E3779B97F4A7C15 >> (64 - bits);
        while (table[slot] >= 0 && keyOf(edges[table[slot]]) != key)
            slot = (slot + 1) & (table.size() - 1);
        return slot;
    };
    const auto resize = [&](std::uint64_t expected) {
        bits = static_cast<int>(std::bit_width(expected + expected / 2 + 1));
        table.assign(std::size_t{1} << bits, -1);
        for (std::size_t edge = 0; edge < edges.size(); ++edge)
            table[slotOf(keyOf(edges[edge]))] = static_cast<int>(edge);
    };
    resize(corners / 2);
    const auto numberOf = [&](const Edge& edge) {
        std::size_t slot = slotOf(keyOf(edge));
        if (table[slot] < 0) {
            if (3 * (edges.size() + 1) > 2 * table.size()) {
                edges.push_back(edge);
                resize(2 * edges.size());
                return static_cast<int>(edges.size()) - 1;
            }
            table[slot] = static_cast<int>(edges.size());
            edges.push_back(edge);
        }
        return table[slot];
    };

    edges.reserve(corners / 2);
    m_cornerEdges.reserve(corners);
    for (int face = 0; face < mesh.faceCount(); ++face) {
        const std::span<const int> vertices = mesh.faceVertices(face);
        for (std::size_t i = 1; i < vertices.size(); ++i)
            m_cornerEdges.push_back(numberOf({vertices[i - 1], vertices[i]}));
        m_cornerEdges.push_back(numberOf({vertices.back(), vertices.front()}));
    }
    m_edgeCount = static_cast<int>(edges.size());
}

MeshTopology::FaceLists::FaceLists(const Mesh& mesh, const std::vector<int>& cornerKeys, int keyCount)
    : m_starts(keyCount + 1)
{
    // A face that meets a key at more than one corner is listed once, under the first of them.
    const auto forEachKey = [&](int face, auto&& use) {
        const auto first = cornerKeys.begin() + mesh.firstCorner(face);
        for (auto corner = first; corner != cornerKeys.begin() + mesh.firstCorner(face + 1); ++corner) {
            if (std::find(first, corner, *corner) == corner)
                use(*corner);
        }
    };
    for (int face = 0; face < mesh.faceCount(); ++face)
        forEachKey(face, [&](int key) { ++m_starts[key]; });
    std::inclusive_scan(m_starts.begin(), m_starts.end(), m_starts.begin());

    // Filled from the last face back, so that each list ascends and ends up starting where it should.
    m_faces.resize(static_cast<std::size_t>(m_starts[keyCount]));
    for (int face = mesh.faceCount() - 1; face >= 0; --face)
        forEachKey(face, [&](int key) { m_faces[--m_starts[key]] = face; });
}

} // namespace host
