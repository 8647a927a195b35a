#include "geometry/mesh/MeshTopology.h"

#include "geometry/mesh/Mesh.h"

#include <algorithm>
#include <numeric>

namespace host {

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
    // Each corner begins the edge to the next corner of its face, and an edge is numbered at its first corner. The
    // corners are first chained by the lower end of their edge, through the array that ends up holding the edge
    // numbers, so that numbering needs little more room than its result: a chain head for each vertex.
    const EdgeChains chains(mesh, m_cornerEdges);
    chains.markFirstCorners(m_cornerEdges);

    // Corners come before any later corner of their edge, so the numbers are known by the time they are needed.
    m_edgeCount = 0;
    for (std::size_t corner = 0; corner < m_cornerEdges.size(); ++corner) {
        const int first = m_cornerEdges[corner];
        m_cornerEdges[corner] = first == static_cast<int>(corner) ? m_edgeCount++ : m_cornerEdges[first];
    }
}

MeshTopology::EdgeChains::EdgeChains(const Mesh& mesh, std::vector<int>& links)
    : m_mesh(mesh), m_heads(mesh.vertexCount(), -1), m_endsFace(mesh.cornerCount(), false)
{
    const std::vector<int>& vertices = mesh.cornerVertices();
    links.assign(vertices.size(), -1);
    for (int face = 0; face < mesh.faceCount(); ++face) {
        const int first = mesh.firstCorner(face);
        const int last = mesh.firstCorner(face + 1) - 1;
        m_endsFace[last] = true;
        for (int corner = first; corner <= last; ++corner) {
            int& head = m_heads[std::min(vertices[corner], vertices[corner < last ? corner + 1 : first])];
            links[corner] = head;
            head = corner;
        }
    }
}

void MeshTopology::EdgeChains::markFirstCorners(std::vector<int>& links) const
{
    std::vector<std::pair<int, int>> chain; // the upper end, and the corner
    for (int vertex = 0; vertex < std::ssize(m_heads); ++vertex) {
        chain.clear();
        for (int corner = m_heads[vertex]; corner >= 0; corner = links[corner])
            chain.emplace_back(upperEnd(corner, vertex), corner);
        std::ranges::sort(chain);
        for (std::size_t i = 0; i < chain.size(); ++i) {
            const bool opensEdge = i == 0 || chain[i].first != chain[i - 1].first;
            links[chain[i].second] = opensEdge ? chain[i].second : links[chain[i - 1].second];
        }
    }
}

int MeshTopology::EdgeChains::upperEnd(int corner, int lowerEnd) const
{
    const std::vector<int>& vertices = m_mesh.cornerVertices();
    if (vertices[corner] != lowerEnd)
        return vertices[corner];
    if (!m_endsFace[corner])
        return vertices[corner + 1];
    while (corner > 0 && !m_endsFace[corner - 1])
        --corner;
    return vertices[corner];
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
