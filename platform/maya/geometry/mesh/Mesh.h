#pragma once

#include "geometry/Lazy.h"
#include "geometry/mesh/LockedNormals.h"
#include "geometry/mesh/MeshTopology.h"
#include "geometry/mesh/SharedArray.h"

#include <maya/MFloatVector.h>
#include <maya/MMatrix.h>

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace host {

/// Polygons over shared points, with one UV set, hard edges and locked normals.
/// A corner is one vertex of one face; corners are numbered through the whole mesh, face by face. The faces and the
/// UVs are held in common with every other mesh that has the same ones.
class Mesh {
public:
    struct UV {
        float u = 0;
        float v = 0;
    };

    Mesh() = default;
    /// Empty if a face has fewer than three corners, a vertex id has no point, or the counts do not add up.
    static std::optional<Mesh> create(std::vector<MFloatVector> points, std::span<const int> cornerCounts,
                                      std::span<const int> cornerVertices);

    int vertexCount() const { return static_cast<int>(m_points.size()); }
    int faceCount() const { return m_faceCount; }
    int cornerCount() const { return static_cast<int>(m_cornerVertices.size()); }
    /// Whether the two hold their faces and UVs in one place.
    bool sharesFacesAndUVsWith(const Mesh& other) const;
    bool hasFace(int face) const { return face >= 0 && face < faceCount(); }

    const std::vector<MFloatVector>& points() const { return m_points; }
    /// Moves the points and turns the locked normals with them.
    void transform(const MMatrix& matrix);

    const std::vector<int>& cornerVertices() const { return *m_cornerVertices; }
    int firstCorner(int face) const { return m_faceStarts.empty() ? face * m_faceSize : m_faceStarts[face]; }
    int faceSize(int face) const
    {
        return m_faceStarts.empty() ? m_faceSize : m_faceStarts[face + 1] - m_faceStarts[face];
    }
    std::span<const int> faceVertices(int face) const
    {
        return {m_cornerVertices->data() + firstCorner(face), static_cast<std::size_t>(faceSize(face))};
    }
    /// The first corner of the face at that vertex.
    std::optional<int> findCorner(int face, int vertex) const
    {
        if (!hasFace(face))
            return std::nullopt;
        const int first = firstCorner(face);
        const int* vertices = m_cornerVertices->data() + first;
        for (int place = 0, size = faceSize(face); place < size; ++place)
            if (vertices[place] == vertex)
                return first + place;
        return std::nullopt;
    }

    /// Along the face's normal, and as long as a flat face's area.
    MVector areaVector(int face) const;
    /// Unit and right-handed; up for a face without area.
    MVector faceNormal(int face) const;

    /// Built when asked for, and kept only for as long as a caller holds it: a walk over the edges holds it to the end.
    std::shared_ptr<const MeshTopology> topology() const;
    /// Whether this is the topology that the mesh keeps, asked without counting a reference.
    bool holdsTopology(const std::shared_ptr<const MeshTopology>& topology) const
    {
        return !m_topology.owner_before(topology) && !topology.owner_before(m_topology);
    }
    int edgeCount() const;
    bool isEdgeSmooth(int edge) const { return m_hardEdges.empty() || !m_hardEdges[edge]; }
    bool hasHardEdges() const { return !m_hardEdges.empty(); }
    void setEdgeSmooth(int edge, bool smooth);

    /// Null unless the corner's normal was set.
    const MFloatVector* lockedNormal(int corner) const;
    /// Sets the normals of these corners, each taken through the matrix.
    void lockNormals(std::span<const int> corners, std::span<const MVector> normals, const MMatrix& matrix);
    /// A unit normal for each corner: the locked one, or the mean of the faces that smooth edges join there.
    const std::vector<MFloatVector>& cornerNormals() const;

    const std::vector<UV>& uvs() const { return *m_uvs; }
    /// Whether a list of that many UVs may replace the current one: ids stay assigned, so it can grow but never
    /// shrink.
    bool acceptsUVCount(std::size_t count) const { return count >= uvs().size(); }
    /// Replaces the UVs and keeps their assignment. Fails, and changes nothing, unless the count is accepted.
    bool setUVs(std::vector<UV> uvs);
    /// The same from lists of every u and every v, which must be of one length.
    bool setUVs(std::span<const float> u, std::span<const float> v);
    /// Fails, and changes nothing, unless every face gets no ids or one valid id for each corner.
    bool assignUVs(std::span<const int> counts, std::span<const int> ids);
    /// -1 for a corner without a UV.
    int uvId(int corner) const { return m_cornerUVs.empty() ? -1 : m_cornerUVs[corner]; }

private:
    std::vector<MFloatVector> m_points;
    int m_faceCount = 0;
    int m_faceSize = 0;            ///< Of every face, where all have one size.
    SharedArray<int> m_faceStarts; ///< Each face's first corner, and then the number of corners; empty for one size.
    SharedArray<int> m_cornerVertices;
    SharedArray<UV> m_uvs;

    // These stay empty until something is set.
    SharedArray<int> m_cornerUVs;
    std::vector<bool> m_hardEdges;
    LockedNormals m_lockedNormals;

    // Copies share these, as they share the faces that the topology comes from.
    mutable std::weak_ptr<const MeshTopology> m_topology;
    mutable int m_edgeCount = -1; ///< Known once the topology has been built.
    Lazy<std::vector<MFloatVector>> m_cornerNormals;
};

} // namespace host
