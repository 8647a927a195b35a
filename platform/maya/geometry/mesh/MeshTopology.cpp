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
    // corners are first chained by the lower vertex of their edge, through the array that ends up holding the edge
    // numbers, so that numbering needs little more room than its result: a chain head for each vertex.
    const std::vector<int>& vertices = mesh.cornerVertices();
    const int corners = mesh.cornerCount();
    m_cornerEdges.assign(corners, -1);
    std::vector<int> chainAt(mesh.vertexCount(), -1);
    std::vector<bool> endsFace(corners, false);
    for (int face = 0; face < mesh.faceCount(); ++face) {
        const int first = mesh.firstCorner(face);
        const int last = mesh.firstCorner(face + 1) - 1;
        endsFace[last] = true;
        for (int corner = first; corner <= last; ++corner) {
            int& head = chainAt[std::min(vertices[corner], vertices[corner < last ? corner + 1 : first])];
            m_cornerEdges[corner] = head;
            head = corner;
        }
    }
    // The other end of the edge that a corner begins, in the chain of its lower end.
    const auto upperEnd = [&](int corner, int lower) {
        if (vertices[corner] != lower)
            return vertices[corner];
        if (!endsFace[corner])
            return vertices[corner + 1];
        while (corner > 0 && !endsFace[corner - 1])
            --corner;
        return vertices[corner];
    };

    // Each chain is replaced by the first corner of each edge in it: corners of one edge meet in one chain.
    std::vector<std::pair<int, int>> chain; // the upper end, and the corner
    for (int vertex = 0; vertex < mesh.vertexCount(); ++vertex) {
        chain.clear();
        for (int corner = chainAt[vertex]; corner >= 0; corner = m_cornerEdges[corner])
            chain.emplace_back(upperEnd(corner, vertex), corner);
        std::ranges::sort(chain);
        for (std::size_t i = 0; i < chain.size(); ++i) {
            const bool opensEdge = i == 0 || chain[i].first != chain[i - 1].first;
            m_cornerEdges[chain[i].second] = opensEdge ? chain[i].second : m_cornerEdges[chain[i - 1].second];
        }
    }

    // Corners come before any later corner of their edge, so the numbers are known by the time they are needed.
    m_edgeCount = 0;
    for (int corner = 0; corner < corners; ++corner) {
        const int first = m_cornerEdges[corner];
        m_cornerEdges[corner] = first == corner ? m_edgeCount++ : m_cornerEdges[first];
    }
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
