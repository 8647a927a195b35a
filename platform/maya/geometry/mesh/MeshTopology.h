#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace host {

class Mesh;

/// A mesh's edges and what touches what. Edges are numbered by first appearance, face by face and corner by corner,
/// and may have any number of faces.
class MeshTopology {
public:
    using Edge = std::array<int, 2>;

    explicit MeshTopology(const Mesh& mesh);

    int edgeCount() const { return m_edgeCount; }
    bool hasEdge(int edge) const { return edge >= 0 && edge < edgeCount(); }
    /// The two vertices, in the winding of the first face; of the mesh that this was built from, or a copy with the
    /// same faces. Found in that face when asked for, as a walk over the edges seldom needs them.
    Edge edge(const Mesh& mesh, int edge) const;
    /// The edge from a corner to the next of its face.
    int edgeAfter(int corner) const { return m_cornerEdges[corner]; }

    /// Ascending, each face once.
    std::span<const int> facesAtEdge(int edge) const { return m_edgeFaces[edge]; }
    /// Of the mesh that this was built from, or a copy with the same faces. The lists are made on the first call, as a
    /// walk over the edges has no need of them.
    std::span<const int> facesAtVertex(const Mesh& mesh, int vertex) const;

private:
    /// A list of faces for each edge or vertex, all in one array.
    class FaceLists {
    public:
        FaceLists() = default;
        /// Lists each face under the keys of its corners, once under each.
        FaceLists(const Mesh& mesh, const std::vector<int>& cornerKeys, int keyCount);
        /// The same, with the faces under each key counted already, and one entry more.
        FaceLists(const Mesh& mesh, const std::vector<int>& cornerKeys, std::vector<int> faceCounts);

        std::span<const int> operator[](int key) const
        {
            return {m_faces.data() + m_starts[key], m_faces.data() + m_starts[key + 1]};
        }

    private:
        static std::vector<int> countFaces(const Mesh& mesh, const std::vector<int>& cornerKeys, int keyCount);

        std::vector<int> m_starts; ///< Where each key's list begins, and then where the last one ends.
        std::vector<int> m_faces;
    };

    /// Which corners end their face, and so the other end of the edge that a corner begins.
    class FaceEnds {
    public:
        explicit FaceEnds(const Mesh& mesh);

        /// The end of a corner's edge that is not `lowerEnd`.
        int upperEnd(int corner, int lowerEnd) const
        {
            if (m_vertices[corner] != lowerEnd)
                return m_vertices[corner];
            return m_vertices[m_endsFace[corner] ? faceStart(corner) : corner + 1];
        }

    private:
        /// The first corner of a corner's face.
        int faceStart(int corner) const;

        const std::vector<int>& m_vertices;
        std::vector<bool> m_endsFace;
    };

    /// The corners of a mesh in chains, one for each vertex, of those whose edge has it for its lower end.
    class EdgeChains {
    public:
        /// Chains the corners through `links`, one link for each corner.
        EdgeChains(const Mesh& mesh, const FaceEnds& ends, std::vector<int>& links);
        /// Replaces each link by the first corner of the same edge, as the chains are read; returns how many edges
        /// there are.
        int markFirstCorners(std::vector<int>& links) const;

    private:
        const FaceEnds& m_ends;
        std::vector<int> m_heads; ///< Each vertex's first corner; -1 for none
    };

    /// Marks the first corner of each edge in one pass over the corners, unless a vertex has so many edges that this
    /// would take long; returns the number of edges if it did.
    std::optional<int> markFirstCornersInOrder(const Mesh& mesh, const FaceEnds& ends);
    /// Returns the number of faces at each edge, and one entry more.
    std::vector<int> numberEdges(const Mesh& mesh);

    int m_edgeCount = 0;
    std::vector<int> m_cornerEdges;
    FaceLists m_edgeFaces;
    mutable std::optional<FaceLists> m_vertexFaces;
};

} // namespace host
