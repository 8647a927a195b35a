#include "geometry/mesh/MeshTopology.h"

#include "geometry/mesh/Mesh.h"

#include <algorithm>
#include <numeric>

namespace host {
namespace {

/// Whether no earlier corner of the face that starts at `first` has the same key.
bool isFirstInFace(const int* keys, int first, int corner)
{
    int earlier = first;
    while (earlier < corner && keys[earlier] != keys[corner])
        ++earlier;
    return earlier == corner;
}

} // namespace

MeshTopology::MeshTopology(const Mesh& mesh)
{
    std::vector<int> faceCounts = numberEdges(mesh);
    m_edgeFaces = FaceLists(mesh, m_cornerEdges, std::move(faceCounts));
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

std::vector<int> MeshTopology::numberEdges(const Mesh& mesh)
{
    // Each corner begins the edge to the next corner of its face, and an edge is numbered at its first corner. The
    // first corners are found through chains kept in the array that ends up holding the edge numbers, so that
    // numbering needs little more room than its result.
    const FaceEnds ends(mesh);
    std::optional<int> edgeCount = markFirstCornersInOrder(mesh, ends);
    if (!edgeCount)
        edgeCount = EdgeChains(mesh, ends, m_cornerEdges).markFirstCorners(m_cornerEdges);

    // Corners come before any later corner of their edge, so the numbers are known by the time they are needed. A
    // first corner holds itself, or a link below zero. The faces of each edge are counted on the way.
    std::vector<int> faceCounts(*edgeCount + 1);
    m_edgeCount = 0;
    for (int face = 0, first = 0; face < mesh.faceCount(); ++face) {
        const int end = first + mesh.faceSize(face);
        for (int corner = first; corner < end; ++corner) {
            const int link = m_cornerEdges[corner];
            const int edge = link < 0 || link == corner ? m_edgeCount++ : m_cornerEdges[link];
            m_cornerEdges[corner] = edge;
            if (isFirstInFace(m_cornerEdges.data(), first, corner))
                ++faceCounts[edge];
        }
        first = end;
    }
    return faceCounts;
}

std::optional<int> MeshTopology::markFirstCornersInOrder(const Mesh& mesh, const FaceEnds& ends)
{
    // The edges met so far are chained by their lower end, newest first, through their first corners, each of which
    // holds the link to the next as -2 - corner; a corner opens an edge unless the chain of its lower end holds one
    // with the same upper end, and otherwise holds that edge's first corner. The chains are short on nearly every
    // mesh; where a vertex has so many edges that walking them would take long, sorting its corners is quicker.
    const std::vector<int>& vertices = mesh.cornerVertices();
    std::vector<int> heads(mesh.vertexCount(), -1);
    m_cornerEdges.resize(vertices.size());
    std::size_t steps = 16 * vertices.size();
    int edgeCount = 0;
    for (int face = 0, first = 0; face < mesh.faceCount(); ++face) {
        const int end = first + mesh.faceSize(face);
        for (int corner = first; corner < end; ++corner) {
            const int from = vertices[corner];
            const int to = vertices[corner + 1 < end ? corner + 1 : first];
            const int lower = std::min(from, to);
            const int upper = std::max(from, to);
            int& head = heads[lower];
            int found = head;
            for (; found >= 0 && ends.upperEnd(found, lower) != upper; found = -2 - m_cornerEdges[found]) {
                if (steps-- == 0)
                    return std::nullopt;
            }
            if (found >= 0) {
                m_cornerEdges[corner] = found;
            } else {
                m_cornerEdges[corner] = -2 - head;
                head = corner;
                ++edgeCount;
            }
        }
        first = end;
    }
    return edgeCount;
}

MeshTopology::FaceEnds::FaceEnds(const Mesh& mesh)
    : m_vertices(mesh.cornerVertices()), m_endsFace(mesh.cornerCount(), false)
{
    for (int face = 0; face < mesh.faceCount(); ++face)
        m_endsFace[mesh.firstCorner(face + 1) - 1] = true;
}

int MeshTopology::FaceEnds::faceStart(int corner) const
{
    while (corner > 0 && !m_endsFace[corner - 1])
        --corner;
    return corner;
}

MeshTopology::EdgeChains::EdgeChains(const Mesh& mesh, const FaceEnds& ends, std::vector<int>& links)
    : m_ends(ends), m_heads(mesh.vertexCount(), -1)
{
    const std::vector<int>& vertices = mesh.cornerVertices();
    links.assign(vertices.size(), -1);
    for (int face = 0; face < mesh.faceCount(); ++face) {
        const int first = mesh.firstCorner(face);
        const int last = mesh.firstCorner(face + 1) - 1;
        for (int corner = first; corner <= last; ++corner) {
            int& head = m_heads[std::min(vertices[corner], vertices[corner < last ? corner + 1 : first])];
            links[corner] = head;
            head = corner;
        }
    }
}

int MeshTopology::EdgeChains::markFirstCorners(std::vector<int>& links) const
{
    int edgeCount = 0;
    std::vector<std::pair<int, int>> chain; // the upper end, and the corner
    for (int vertex = 0; vertex < std::ssize(m_heads); ++vertex) {
        chain.clear();
        for (int corner = m_heads[vertex]; corner >= 0; corner = links[corner])
            chain.emplace_back(m_ends.upperEnd(corner, vertex), corner);
        std::ranges::sort(chain);
        for (std::size_t i = 0; i < chain.size(); ++i) {
            const bool opensEdge = i == 0 || chain[i].first != chain[i - 1].first;
            links[chain[i].second] = opensEdge ? chain[i].second : links[chain[i - 1].second];
            edgeCount += opensEdge ? 1 : 0;
        }
    }
    return edgeCount;
}

MeshTopology::FaceLists::FaceLists(const Mesh& mesh, const std::vector<int>& cornerKeys, int keyCount)
    : FaceLists(mesh, cornerKeys, countFaces(mesh, cornerKeys, keyCount))
{
}

MeshTopology::FaceLists::FaceLists(const Mesh& mesh, const std::vector<int>& cornerKeys, std::vector<int> faceCounts)
    : m_starts(std::move(faceCounts))
{
    std::inclusive_scan(m_starts.begin(), m_starts.end(), m_starts.begin());
    // Filled from the last face back, so that each list ascends and ends up starting where it should.
    m_faces.resize(static_cast<std::size_t>(m_starts.back()));
    for (int face = mesh.faceCount() - 1, end = mesh.cornerCount(); face >= 0; --face) {
        const int first = end - mesh.faceSize(face);
        for (int corner = first; corner < end; ++corner) {
            if (isFirstInFace(cornerKeys.data(), first, corner))
                m_faces[--m_starts[cornerKeys[corner]]] = face;
        }
        end = first;
    }
}

std::vector<int> MeshTopology::FaceLists::countFaces(const Mesh& mesh, const std::vector<int>& cornerKeys, int keyCount)
{
    // A face that meets a key at more than one corner is listed once, under the first of them.
    std::vector<int> counts(keyCount + 1);
    for (int face = 0, first = 0; face < mesh.faceCount(); ++face) {
        const int end = first + mesh.faceSize(face);
        for (int corner = first; corner < end; ++corner) {
            if (isFirstInFace(cornerKeys.data(), first, corner))
                ++counts[cornerKeys[corner]];
        }
        first = end;
    }
    return counts;
}

} // namespace host
