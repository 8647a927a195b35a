/*
 * Stores locked normals in two places, one normal at a vertex and a sorted list for the corners
 * that differ from it. `lock` writes the vertex normals and the marks at once but collects the
 * rest in `m_pending`, which `settle` merges before `lock` returns. That is why `at` can search
 * the list by halves and need not look at what is pending.
 */
#include "geometry/mesh/LockedNormals.h"

#include <algorithm>

namespace host {
namespace {

MFloatVector turned(const MFloatVector& normal, const MMatrix& forNormals)
{
    // Worked out in double precision, and made unit again because the matrix may scale.
    return (MVector(normal) * forNormals).normal();
}

} // namespace

const MFloatVector* LockedNormals::at(int corner, int vertex) const
{
    // Must come first, since the marks have no size until the first `lock`.
    if (m_atVertex.empty())
        return nullptr;
    if (takesVertexNormal(corner))
        return m_atVertex[vertex] == MFloatVector() ? nullptr : &m_atVertex[vertex];
    const auto found = std::ranges::lower_bound(m_ofCorner, corner, {}, &std::pair<int, MFloatVector>::first);
    return found != m_ofCorner.end() && found->first == corner ? &found->second : nullptr;
}

void LockedNormals::lock(std::span<const int> corners, std::span<const MVector> normals, const MMatrix& matrix,
                         const std::vector<int>& cornerVertices, int vertexCount)
{
    if (m_atVertex.empty()) {
        m_atVertex.resize(vertexCount);
        // A word holds 64 marks, and the division rounds up: 65 corners take (65 + 63) / 64 = 2
        // words.
        m_takesVertexNormal.resize((cornerVertices.size() + 63) / 64);
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const int corner = corners[i];
        const MFloatVector normal = MFloatVector(normals[i] * matrix).normal();
        const bool isSet = normal != MFloatVector();
        MFloatVector& atVertex = m_atVertex[cornerVertices[corner]];
        // A later `lock` does not replace the vertex's normal, because other corners may still be
        // marked as having it.
        if (isSet && atVertex == MFloatVector())
            atVertex = normal;
        const bool takesVertexNormal = isSet && normal == atVertex;
        setTakesVertexNormal(corner, takesVertexNormal);
        // A corner that has no normal of its own, before or in this call, has none to take out.
        if (!takesVertexNormal || !m_pending.empty() || (!m_ofCorner.empty() && hasOwnNormal(corner)))
            m_pending.emplace_back(corner, takesVertexNormal ? MFloatVector() : normal);
    }
    settle();
}

// Reads the last entry, so the list must not be empty; `lock` tests that first.
bool LockedNormals::hasOwnNormal(int corner) const
{
    // Corners are mostly locked in ascending order, past the last that has a normal of its own.
    return corner <= m_ofCorner.back().first &&
           std::ranges::binary_search(m_ofCorner, corner, {}, &std::pair<int, MFloatVector>::first);
}

void LockedNormals::settle()
{
    if (m_pending.empty())
        return;
    // The last setting of each corner counts.
    std::ranges::stable_sort(m_pending, {}, &std::pair<int, MFloatVector>::first);
    std::vector<std::pair<int, MFloatVector>> merged;
    merged.reserve(m_ofCorner.size() + m_pending.size());
    auto kept = m_ofCorner.begin();
    // With own normals at corners 2 and 5, and pending a zero for 5 and a normal for 7, the merged
    // list holds 2 and 7.
    for (auto entry = m_pending.begin(); entry != m_pending.end(); ++entry) {
        if (entry + 1 != m_pending.end() && (entry + 1)->first == entry->first)
            continue;
        for (; kept != m_ofCorner.end() && kept->first < entry->first; ++kept)
            merged.push_back(*kept);
        if (kept != m_ofCorner.end() && kept->first == entry->first)
            ++kept;
        if (entry->second != MFloatVector())
            merged.push_back(*entry);
    }
    merged.insert(merged.end(), kept, m_ofCorner.end());
    merged.shrink_to_fit();
    m_ofCorner = std::move(merged);
    m_pending = {};
}

void LockedNormals::transform(const MMatrix& forNormals)
{
    for (MFloatVector& normal : m_atVertex)
        normal = turned(normal, forNormals);
    for (auto& [corner, normal] : m_ofCorner)
        normal = turned(normal, forNormals);
}

} // namespace host
