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
        /// Lists each face under the keys of its corners.
        FaceLists(const Mesh& mesh, const std::vector<int>& cornerKeys, int keyCount);

        std::span<const int> operator[](int key) const
        {
            return {m_faces.data() + m_starts[key], m_faces.data() + m_starts[key + 1]};
        }

    private:
        std::vector<int> m_starts; ///< Where each key's list begins, and then where the last one ends.
        std::vector<int> m_faces;
    };

    /// Which corners end their face, and so the other end of the edge that a corner begins.
    class FaceEnds {
    public:
        explicit FaceEnds(const Mesh& mesh);

        /// The end of a corner's edge that is not `lowerEnd`.
        int upperEnd(int corner, int lowerEnd) const;

    private:
        const std::vector<int>& m_vertices;
        std::vector<bool> m_endsFace;
    };

    /// The corners of a mesh in chains, one for each vertex, of those whose edge has it for its lower end.
    class EdgeChains {
    public:
        /// Chains the corners through `links`, one link for each corner.
        EdgeChains(const Mesh& mesh, const FaceEnds& ends, std::vector<int>& links);
        /// Replaces each link by the first corner of the same edge, as the chains are read.
        void markFirstCorners(std::vector<int>& links) const;

    private:
        const FaceEnds& m_ends;
        std::vector<int> m_heads; ///< Each vertex's first corner; -1 for none
    };

    /// Marks the first corner of each edge in one pass over the corners, unless a vertex has so many edges that this
    /// would take long; returns whether it did.
    bool markFirstCornersInOrder(const Mesh& mesh, const FaceEnds& ends);
    void numberEdges(const Mesh& mesh);

    int m_edgeCount = 0;
    std::vector<int> m_cornerEdges;
    FaceLists m_edgeFaces;
    mutable std::optional<FaceLists> m_vertexFaces;
};

} // namespace host
