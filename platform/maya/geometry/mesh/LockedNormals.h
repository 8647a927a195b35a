#pragma once

#include <maya/MFloatVector.h>
#include <maya/MMatrix.h>
#include <maya/MVector.h>

#include <cstdint>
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

    /// Gives each corner its normal taken through the matrix and made unit, a later one replacing an earlier; zero
    /// unlocks a corner.
    void lock(std::span<const int> corners, std::span<const MVector> normals, const MMatrix& matrix,
              const std::vector<int>& cornerVertices, int vertexCount);

    /// Turns every normal by a matrix for normals.
    void transform(const MMatrix& forNormals);

private:
    bool takesVertexNormal(int corner) const
    {
        return (m_takesVertexNormal[static_cast<unsigned>(corner) / 64] >> (static_cast<unsigned>(corner) % 64)) & 1;
    }
    void setTakesVertexNormal(int corner, bool takes)
    {
        std::uint64_t& word = m_takesVertexNormal[static_cast<unsigned>(corner) / 64];
        const std::uint64_t bit = std::uint64_t{1} << (static_cast<unsigned>(corner) % 64);
        word = takes ? word | bit : word & ~bit;
    }
    bool hasOwnNormal(int corner) const;
    /// Brings the corners' own normals set by the last `lock` into their ascending list.
    void settle();

    std::vector<MFloatVector> m_atVertex;                 ///< Zero until a vertex's first normal is set.
    std::vector<std::uint64_t> m_takesVertexNormal;       ///< A bit for each corner.
    std::vector<std::pair<int, MFloatVector>> m_ofCorner; ///< Ascending by corner; never zero.
    std::vector<std::pair<int, MFloatVector>> m_pending;  ///< Set by `lock` for the list; zero takes a corner out.
};

} // namespace host
