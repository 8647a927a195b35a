#include "sweep/mesh/SweepFaces.h"

#include <algorithm>

namespace {

enum class End { Bottom, Top };

/// A row as one piece uses it.
struct PieceRow : SweepRow {
    /// Where the row starts in the piece's vertex list.
    int firstVertex = 0;
    bool isCrack = false;

    /// One step past the last vertex of a closed row is its first vertex again, but with the UV of the seam.
    SweepCorner skinCorner(int index) const { return {firstVertex + index % size, firstUV + index}; }
};

/// A face of a cap, as indices along its row; the row's size stands for the cap's centre.
/// The faces of a bottom cap run against the row, so that they too point out of the piece.
using CapPolygon = std::vector<int>;

std::vector<CapPolygon> singlePolygon(End end, int size)
{
    CapPolygon polygon;
    for (int index = 0; index < size; ++index)
        polygon.push_back(end == End::Top ? index : size - 1 - index);
    return {polygon};
}

std::vector<CapPolygon> fan(End end, int size)
{
    std::vector<CapPolygon> polygons;
    for (int index = 0; index < size; ++index) {
        const int next = (index + 1) % size;
        polygons.push_back(end == End::Top ? CapPolygon{index, next, size} : CapPolygon{next, index, size});
    }
    return polygons;
}

std::vector<CapPolygon> tessellation(End end, const SweepCapShape& shape)
{
    std::vector<CapPolygon> polygons;
    for (auto corner = shape.triangles.begin(); corner != shape.triangles.end(); corner += 3) {
        polygons.emplace_back(corner, corner + 3);
        if (end == End::Bottom)
            std::ranges::reverse(polygons.back());
    }
    return polygons;
}

class PieceBuilder {
public:
    PieceBuilder(const SweepVertices& vertices, const SweepProfile& profile, const SweepCapSettings& caps)
        : m_vertices(vertices), m_profile(profile), m_caps(caps)
    {
    }

    /// Pieces must be built in order, as the faces are numbered through.
    SweepPiece build(size_t index, const SweepSectionRun& sections)
    {
        m_piece = {};
        m_piece.sections = sections;

        const std::vector<PieceRow> rows = listRows(index);
        const int firstCentre = static_cast<int>(m_piece.vertexList.size());
        if (m_profile.outline.closed)
            m_piece.vertexList.insert(m_piece.vertexList.end(), {rows.front().centre, rows.back().centre});

        for (size_t row = 1; row < rows.size(); ++row)
            addSkin(rows[row - 1], rows[row]);
        m_piece.bottomCap = addCap(End::Bottom, rows.front(), firstCentre);
        m_piece.topCap = addCap(End::Top, rows.back(), firstCentre + 1);
        return std::move(m_piece);
    }

private:
    std::vector<PieceRow> listRows(size_t index)
    {
        std::vector<PieceRow> rows;
        if (index > 0)
            rows.push_back(listRow(m_vertices.cracks[index - 1], true));
        for (int section = m_piece.sections.first; section <= m_piece.sections.last; ++section)
            rows.push_back(listRow(m_vertices.rings[section], false));
        if (index < m_vertices.cracks.size())
            rows.push_back(listRow(m_vertices.cracks[index], true));
        return rows;
    }

    PieceRow listRow(const SweepRow& row, bool isCrack)
    {
        const int firstVertex = static_cast<int>(m_piece.vertexList.size());
        for (int index = 0; index < row.size; ++index)
            m_piece.vertexList.push_back(row.firstPoint + index);
        return {row, firstVertex, isCrack};
    }

    /// Rows of one kind are joined by quads. Between a plain ring and a crack line, each edge of the profile makes
    /// one face, which takes in that edge's crack vertices.
    void addSkin(const PieceRow& lower, const PieceRow& upper)
    {
        const SweepOutline& outline = m_profile.outline;
        const bool alike = lower.subdivided == upper.subdivided;
        const int faceCount = alike ? lower.size - (outline.closed ? 0 : 1) : outline.edgeCount();

        int lowerStart = 0;
        int upperStart = 0;
        for (int face = 0; face < faceCount; ++face) {
            const int inserted = alike ? 0 : outline.edgeSubdivisions[face];
            const int lowerEnd = lowerStart + 1 + (lower.subdivided ? inserted : 0);
            const int upperEnd = upperStart + 1 + (upper.subdivided ? inserted : 0);
            for (int index = lowerStart; index <= lowerEnd; ++index)
                m_piece.corners.push_back(lower.skinCorner(index));
            for (int index = upperEnd; index >= upperStart; --index)
                m_piece.corners.push_back(upper.skinCorner(index));
            addFace(inserted + 4, SweepFaceKind::Skin);
            lowerStart = lowerEnd;
            upperStart = upperEnd;
        }
    }

    SweepFaceRange addCap(End end, const PieceRow& row, int centreVertex)
    {
        const int first = static_cast<int>(m_piece.faces.size());
        const bool wanted = row.isCrack ? m_caps.interior : (end == End::Bottom ? m_caps.bottom : m_caps.top);
        if (wanted && row.size >= 3) {
            const SweepCapUVStarts& uvs = end == End::Bottom ? m_vertices.bottomCapUVs : m_vertices.topCapUVs;
            const int firstUV = row.subdivided ? uvs.subdivided : uvs.plain;
            for (const CapPolygon& polygon : capPolygons(end, row)) {
                for (const int index : polygon)
                    m_piece.corners.push_back(
                        {index < row.size ? row.firstVertex + index : centreVertex, firstUV + index});
                addFace(static_cast<int>(polygon.size()), row.isCrack ? SweepFaceKind::CutCap : SweepFaceKind::EndCap);
            }
        }
        return {first, static_cast<int>(m_piece.faces.size()) - first};
    }

    std::vector<CapPolygon> capPolygons(End end, const PieceRow& row) const
    {
        switch (m_caps.option) {
        case SweepCapOption::SinglePolygon:
            return singlePolygon(end, row.size);
        case SweepCapOption::CenterPoint:
            // An open profile has no centre to fan out from.
            return m_profile.outline.closed ? fan(end, row.size) : singlePolygon(end, row.size);
        case SweepCapOption::Tessellate:
            return tessellation(end, row.subdivided ? m_profile.interiorCap : m_profile.endCap);
        }
        return {};
    }

    void addFace(int cornerCount, FaceKind kind)
    {
        m_piece.faces.push_back({m_nextFaceId++, cornerCount, kind, kind != SweepFaceKind::CutCap});
    }

    const SweepVertices& m_vertices;
    const SweepProfile& m_profile;
    const SweepCapSettings& m_caps;
    SweepPiece m_piece;
    int m_nextFaceId = 0;
};

} // namespace

std::vector<SweepPiece> buildPieceFaces(std::span<const SweepSectionRun> runs, const SweepVertices& vertices,
                                        const SweepProfile& profile, const SweepCapSettings& caps)
{
    PieceBuilder builder(vertices, profile, caps);
    std::vector<SweepPiece> pieces;
    for (size_t index = 0; index < runs.size(); ++index)
        pieces.push_back(builder.build(index, runs[index]));
    return pieces;
}
