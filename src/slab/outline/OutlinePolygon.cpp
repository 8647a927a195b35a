#include "slab/outline/OutlinePolygon.h"

#include "core/Effect.h"

#include <maya/MDoubleArray.h>
#include <maya/MIntArray.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

/// In cells.
constexpr double tolerance = 0.0001;

// Both interpolations divide last, so that an edge through a grid vertex meets it exactly. A crossing that rounding had
// moved would become a second vertex there, and leave a slit in the layer.

/// The y of an edge at a grid column; of a vertical edge, its end.
double interpolateAtU(int x, GridCoord from, GridCoord to)
{
    return from.x == to.x ? to.y : from.y + static_cast<double>(x - from.x) * (to.y - from.y) / (to.x - from.x);
}

/// The x of an edge that is not horizontal at a grid row.
double interpolateAtV(int y, GridCoord from, GridCoord to)
{
    return from.x + static_cast<double>(y - from.y) * (to.x - from.x) / (to.y - from.y);
}

/// The start of the edge and its crossings with grid lines, in no particular order.
std::vector<OutlinePoint> pointsOnEdge(GridCoord from, GridCoord to)
{
    std::vector<OutlinePoint> points{{static_cast<double>(from.x), static_cast<double>(from.y)}};
    for (int x = std::min(from.x, to.x) + 1; x < std::max(from.x, to.x); ++x)
        points.push_back({static_cast<double>(x), interpolateAtU(x, from, to)});
    for (int y = std::min(from.y, to.y) + 1; y < std::max(from.y, to.y); ++y)
        points.push_back({interpolateAtV(y, from, to), static_cast<double>(y)});
    return points;
}

MIntArray orderAlongEdge(const std::vector<OutlinePoint>& points, GridCoord from, GridCoord to)
{
    const bool byX = std::abs(to.x - from.x) > std::abs(to.y - from.y);
    MDoubleArray keys;
    MIntArray order;
    for (const OutlinePoint& point : points) {
        order.append(static_cast<int>(keys.length()));
        keys.append(byX ? point.x : point.y);
    }
    const bool ascending = byX ? from.x <= to.x : from.y <= to.y;
    Effect::sortByValue(ascending, keys, order, 0, static_cast<int>(points.size()) - 1);
    return order;
}

/// The first of the edges' crossings that lies between `start` and `start + 1`, else the first at either end, else 0.
template <typename Edges, typename CrossingOf>
double pickCrossing(const Edges& edges, int start, CrossingOf crossingOf)
{
    std::optional<double> atEnd;
    for (const auto& edge : edges) {
        const double crossing = crossingOf(edge.from, edge.to);
        if (start < crossing && crossing < start + 1)
            return crossing;
        if (!atEnd && (std::abs(start - crossing) < tolerance || std::abs(start + 1 - crossing) < tolerance))
            atEnd = crossing;
    }
    return atEnd.value_or(0.0);
}

} // namespace

bool coincide(OutlinePoint a, OutlinePoint b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return dx * dx + dy * dy < tolerance * tolerance;
}

std::vector<OutlineCrossing> refineOutline(const PieceOutline& outline)
{
    std::vector<OutlineCrossing> refined;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const GridCoord from = outline[i].at;
        const GridCoord to = outline[(i + 1) % outline.size()].at;
        const std::vector<OutlinePoint> points = pointsOnEdge(from, to);
        const MIntArray order = orderAlongEdge(points, from, to);
        for (unsigned k = 0; k < order.length(); ++k) {
            if (refined.empty() || !coincide(refined.back().at, points[order[k]]))
                refined.push_back({points[order[k]], outline[i].neighbour});
        }
    }
    return refined;
}

OutlinePolygon::OutlinePolygon(const PieceOutline& outline)
    : m_boxLow(outline.front().at), m_boxHigh(outline.front().at)
{
    for (const OutlineCorner& corner : outline) {
        m_boxLow = GridCoord(std::min(m_boxLow.x, corner.at.x), std::min(m_boxLow.y, corner.at.y));
        m_boxHigh = GridCoord(std::max(m_boxHigh.x, corner.at.x), std::max(m_boxHigh.y, corner.at.y));
    }
    m_edgesByRow.resize(m_boxHigh.y - m_boxLow.y + 1);
    m_edgesByColumn.resize(m_boxHigh.x - m_boxLow.x + 1);

    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Edge edge{outline[i].at, outline[(i + 1) % outline.size()].at};
        for (int x = std::min(edge.from.x, edge.to.x); x <= std::max(edge.from.x, edge.to.x); ++x)
            m_edgesByColumn[x - m_boxLow.x].push_back(edge);
        if (edge.from.y == edge.to.y)
            continue;
        for (int y = std::min(edge.from.y, edge.to.y); y <= std::max(edge.from.y, edge.to.y); ++y)
            m_edgesByRow[y - m_boxLow.y].push_back(edge);
    }
}

bool OutlinePolygon::insideOutline(OutlinePoint point) const
{
    if (point.y < m_boxLow.y || point.y >= m_boxHigh.y)
        return false;

    bool inside = false;
    for (const auto& [from, to] : m_edgesByRow[static_cast<int>(point.y) - m_boxLow.y]) {
        if ((from.y > point.y) != (to.y > point.y) &&
            to.x + (point.y - to.y) * (from.x - to.x) / (from.y - to.y) > point.x)
            inside = !inside;
    }
    return inside;
}

double OutlinePolygon::outlineCrossingU(int x, int y) const
{
    return pickCrossing(m_edgesByRow[y - m_boxLow.y], x,
                        [y](GridCoord from, GridCoord to) { return interpolateAtV(y, from, to); });
}

double OutlinePolygon::outlineCrossingV(int x, int y) const
{
    return pickCrossing(m_edgesByColumn[x - m_boxLow.x], y,
                        [x](GridCoord from, GridCoord to) { return interpolateAtU(x, from, to); });
}
