#pragma once

#include <maya/MFloatVector.h>
#include <maya/MMatrix.h>

#include <span>
#include <utility>
#include <vector>

namespace host {

/// The normals set on a mesh's corners. The corners of a vertex are mostly given one normal, so the first normal set
/// at a vertex is kept once for it and the corners that have it are marked; a corner given another keeps its own.
class LockedNormals {
public:
    /// Null unless the corner was given a normal other than zero.
    const MFloatVector* at(int corner, int vertex) const;

    /// Gives each corner `normalAt(i)`, a later one replacing an earlier; zero unlocks a corner.
    template <class NormalAt>
    void lock(std::span<const int> corners, const std::vector<int>& cornerVertices, int vertexCount,
              NormalAt&& normalAt)
    {
        if (m_atVertex.empty()) {
            m_atVertex.resize(vertexCount);
            m_takesVertexNormal.resize(cornerVertices.size());
        }
        for (std::size_t i = 0; i < corners.size(); ++i)
            set(corners[i], cornerVertices[corners[i]], normalAt(i));
        settle();
    }

    /// Turns every normal by a matrix for normals.
    void transform(const MMatrix& forNormals);

private:
    void set(int corner, int vertex, const MFloatVector& normal);
    /// Brings the corners' own normals set by the last `lock` into their ascending list.
    void settle();

    std::vector<MFloatVector> m_atVertex; ///< Zero until a vertex's first normal is set.
    std::vector<bool> m_takesVertexNormal;
    std::vector<std::pair<int, MFloatVector>> m_ofCorner; ///< Ascending by corner; never zero.
    std::vector<std::pair<int, MFloatVector>> m_pending;  ///< Set by `lock` for the list; zero takes a corner out.
};

} // namespace host
