#include "slab/motion/CrackOpening.h"

#include "slab/solid/LayerOffset.h"
#include "slab/solid/SlabSolidBuilder.h"

#include <algorithm>
#include <cmath>

namespace {

SlabUV shifted(SlabUV uv, SlabUV by)
{
    return {uv.u + by.u, uv.v + by.v};
}

/// The corner's inward bisector, so long that both of its edges move by 1.
MVector openingDirection(SlabUV previous, SlabUV at, SlabUV next)
{
    const MVector arriving(at.u - previous.u, at.v - previous.v, 0);
    const MVector leaving(next.u - at.u, next.v - at.v, 0);
    const auto leftOf = [](const MVector& edge) { return MVector(-edge.y, edge.x, 0).normal(); };
    return ((leftOf(arriving) + leftOf(leaving)) / 2.0).normal() * mitreFactor(arriving, leaving);
}

/// Shows the two walls that meet at the point, and lists it when this is news.
void crackAt(SlabPiece& piece, int point, std::vector<int>& newCracks)
{
    if (!piece.outlineMarks.test(point))
        newCracks.push_back(point);
    piece.outlineMarks.set(point, true);
    piece.openWall(point);
    piece.openWall(piece.previousOnOutline(point));
    piece.unshare(point);
}

/// Where `value` lies from `low` (0) to `high` (1); 0 when the two are too close to tell.
///
/// In surface parameters. Bounds closer than this would divide by next to nothing and fling the vertex far off the
/// piece; a share of 0 leaves it where it was built instead.
double shareBetween(double low, double high, double value)
{
    constexpr double tooClose = 0.00001;
    return std::abs(low - high) < tooClose ? 0 : (low - value) / (low - high);
}

} // namespace

CrackOpening::CrackOpening(const RockSettings& settings, const SlabLayers& layers, const SlabRange& range)
    : m_settings(settings), m_layers(layers), m_range(range)
{
}

std::vector<int> CrackOpening::open(SlabPiece& piece) const
{
    return hasQuads(m_settings.meshType) ? openQuadCracks(piece) : openCracks(piece);
}

/// The layers of a simple piece consist of its outline points, and only those that crack move.
std::vector<int> CrackOpening::openCracks(SlabPiece& piece) const
{
    std::vector<int> newCracks;
    for (int point = 0; point < piece.outlineSize(); ++point) {
        if (!piece.outlineCracks.test(point))
            continue;
        const SlabUV uv = piece.vertexParams[point];
        const double delta = m_layers.deltaAt(*m_layers.cracks, uv);
        if (!(delta > m_settings.cracks.threshold))
            continue;

        const int previous = piece.previousOnOutline(point);
        const int next = piece.nextOnOutline(point);
        crackAt(piece, point, newCracks);
        piece.unshare(previous);
        piece.unshare(next);
        const Retreat retreat = retreatOf(piece.vertexParams[previous], uv, piece.vertexParams[next], delta);
        moveVertex(piece, point, shifted(uv, retreat.upper), shifted(uv, retreat.lower));
    }
    return newCracks;
}

/// Once one point of a quad piece is beyond the threshold, the whole outline draws back and drags the inside along.
std::vector<int> CrackOpening::openQuadCracks(SlabPiece& piece) const
{
    std::vector<int> newCracks;
    std::vector<Retreat> retreats;
    retreats.reserve(piece.outline.size());
    bool cracked = false;
    for (int point = 0; point < piece.outlineSize(); ++point) {
        const SlabUV uv = piece.outline[point].uv;
        const double delta = piece.outlineCracks.test(point) ? m_layers.deltaAt(*m_layers.cracks, uv) : 0;
        if (delta > m_settings.cracks.threshold) {
            crackAt(piece, point, newCracks);
            cracked = true;
        }
        retreats.push_back(retreatOf(piece.outline[piece.previousOnOutline(point)].uv, uv,
                                     piece.outline[piece.nextOnOutline(point)].uv, delta));
    }
    if (!cracked)
        return newCracks;
    // Found when first needed: they follow from the piece as built, and most pieces never crack.
    if (piece.outlineBounds.empty())
        piece.outlineBounds = findOutlineBounds(piece);
    for (int vertex = 0; vertex < piece.layerVertexCount(); ++vertex)
        dragVertex(piece, vertex, retreats);
    return newCracks;
}

CrackOpening::Retreat CrackOpening::retreatOf(SlabUV previous, SlabUV at, SlabUV next, double delta) const
{
    const SlabCrackSettings& cracks = m_settings.cracks;
    const MVector direction = openingDirection(previous, at, next);
    const auto retreatBy = [&](double amount) {
        // However far the cracks layer has moved, a point draws back by one length of the direction at most.
        const MVector step = direction * std::min(delta * amount, 1.0);
        return cracks.normalize ? SlabUV{step.x * m_range.uLen(), step.y * m_range.vLen()} : SlabUV{step.x, step.y};
    };
    return {retreatBy(cracks.upperAmount), retreatBy(cracks.lowerAmount)};
}

/// Keeps a vertex at its relative place between the outline points of its row, and of its column.
void CrackOpening::dragVertex(SlabPiece& piece, int vertex, const std::vector<Retreat>& retreats) const
{
    const SlabUV uv = piece.vertexParams[vertex];
    const SlabOutlineBounds bounds = piece.outlineBounds[vertex];
    if (bounds.rowHigh < 0)
        return moveVertex(piece, vertex, uv, uv);
    if ((bounds.rowHigh == bounds.rowLow && bounds.columnHigh == bounds.columnLow) ||
        std::min({bounds.rowLow, bounds.columnHigh, bounds.columnLow}) < 0) {
        const Retreat& retreat = retreats[bounds.rowHigh];
        return moveVertex(piece, vertex, shifted(uv, retreat.upper), shifted(uv, retreat.lower));
    }

    const auto builtAt = [&](int point) { return piece.vertexParams[piece.outline[point].vertex]; };
    const double alongRow = shareBetween(builtAt(bounds.rowLow).u, builtAt(bounds.rowHigh).u, uv.u);
    const double alongColumn = shareBetween(builtAt(bounds.columnLow).v, builtAt(bounds.columnHigh).v, uv.v);
    if (alongRow == 0 || alongColumn == 0)
        return moveVertex(piece, vertex, uv, uv);

    const auto draggedIn = [&](SlabUV Retreat::*layer) {
        const auto movedTo = [&](int point) { return shifted(builtAt(point), retreats[point].*layer); };
        const double lowU = movedTo(bounds.rowLow).u;
        const double lowV = movedTo(bounds.columnLow).v;
        return SlabUV{lowU + alongRow * (movedTo(bounds.rowHigh).u - lowU),
                      lowV + alongColumn * (movedTo(bounds.columnHigh).v - lowV)};
    };
    moveVertex(piece, vertex, draggedIn(&Retreat::upper), draggedIn(&Retreat::lower));
}

/// Moves an upper-layer vertex and the one below it to new parameters on the source surface.
void CrackOpening::moveVertex(SlabPiece& piece, int vertex, SlabUV upper, SlabUV lower) const
{
    const auto move = [&](int index, SlabUV uv, double depth) {
        const MVector normal = normalAt(*m_layers.source, uv);
        piece.restPoints[index] =
            pointAt(*m_layers.source, uv) - normal * depth + normal * m_settings.solid.normalOffset;
        piece.uValues[index] = static_cast<float>(uv.u);
        piece.vValues[index] = static_cast<float>(uv.v);
    };
    move(vertex, upper, 0);
    move(piece.below(vertex), lower, m_settings.solid.thickness);
}
