#include "slab/outline/FlatLayer.h"

#include "slab/outline/OutlinePolygon.h"

#include <array>
#include <cmath>
#include <ranges>
#include <string_view>
#include <utility>

namespace {

/// The polygons of a cell, by which of its corners are inside: 8 for corner 0, down to 1 for corner 3.
/// Digits are corners, letters are the outline's crossings with the cell's edges, and a bar separates two polygons.
///
///     3 - C - 2
///     D       B
///     0 - A - 1
constexpr std::array<std::string_view, 16> marchingSquaresCases{
    "",    "C3D",  "B2C",       "B23D",     "A1B",  "A13D|1BC3", "A12C",     "A13D|123",
    "0AD", "0AC3", "0AB2|02CD", "0AB2|023", "01BD", "013|1BC3",  "012|02CD", "0123"};

const std::array<GridCoord, 4> cellCorners{GridCoord(0, 0), GridCoord(1, 0), GridCoord(1, 1), GridCoord(0, 1)};

// The tolerances below are in cells. An outline's corners are grid vertices, and every other point of the refined
// outline is where one of its edges crosses a grid line: a fraction whose denominator is the edge's extent in cells,
// so such a point lies at least 1 / extent from the nearest grid vertex. Each tolerance is far above rounding error
// and, for edges shorter than a thousand cells, below that gap, so that a point on a grid vertex is never mistaken for
// a point on an edge, nor the other way round.

/// Lifts a point that rounding left just short of a grid vertex onto it before rounding down.
constexpr double belowVertexSlack = 0.000005;
/// The distance within which the layer takes two outline points to be one, as `coincide` does.
constexpr double onVertex = 0.0001;
/// A rim point finds the slot of the vertex made for it. Each rim point lies exactly on a grid line in one coordinate,
/// and only whether the other lies on a grid line too is asked: a vertex is told from an edge, never two points of one
/// edge from each other. So any margin between rounding error and the gap above will do, and these are the wider.
constexpr double rimSlack = 0.0005;
constexpr double rimOnVertex = 0.001;

/// A point just inside the cell from the middle of the edge between two of its corners.
struct EdgeProbe {
    int corner;
    int otherCorner;
    OutlinePoint offset;
};

/// Deep enough into the cell that rounding cannot put the probe on an outline that runs along the edge, and shallow
/// enough that the probe answers for the strip of the cell beside that edge.
constexpr double probeDepth = 0.0001;
constexpr std::array<EdgeProbe, 4> edgeProbes{{{0, 1, {0.5, probeDepth}},
                                               {3, 2, {0.5, 1 - probeDepth}},
                                               {1, 2, {1 - probeDepth, 0.5}},
                                               {3, 0, {probeDepth, 0.5}}}};

enum class CornerState : char { Outside, Inside, OnOutline };

/// A grid vertex has room for three layer vertices: on itself, and on the edges that leave it along U and along V.
enum Slot : int { OnVertex, OnEdgeU, OnEdgeV, SlotCount };

struct PolygonPoint {
    OutlinePoint at;
    /// Index into the table of the vertices made so far.
    int entry = 0;
};

class QuadLayerBuilder {
public:
    QuadLayerBuilder(const PieceOutline& outline, const SlabGrid& grid)
        : m_grid(grid), m_polygon(outline), m_refined(refineOutline(outline)),
          m_rowLength(m_polygon.high().x - m_polygon.low().x + 1)
    {
        classifyCorners();
        m_madeVertices.assign(m_states.size() * SlotCount, -1);
    }

    FlatLayer build()
    {
        for (int y = m_polygon.low().y; y < m_polygon.high().y; ++y) {
            for (int x = m_polygon.low().x; x < m_polygon.high().x; ++x) {
                for (const auto symbols : std::views::split(marchingSquaresCases[caseOf(GridCoord(x, y))], '|'))
                    addPolygon(GridCoord(x, y), {symbols.begin(), symbols.end()});
            }
        }
        for (const OutlineCrossing& crossing : m_refined)
            m_layer.rim.push_back(rimPointAt(crossing));
        return std::move(m_layer);
    }

private:
    int cornerIndex(GridCoord at) const { return at.x - m_polygon.low().x + (at.y - m_polygon.low().y) * m_rowLength; }
    int entryOf(GridCoord at, int slot) const { return cornerIndex(at) * SlotCount + slot; }

    static OutlinePoint pointOf(GridCoord at) { return {static_cast<double>(at.x), static_cast<double>(at.y)}; }

    static GridCoord vertexBelow(OutlinePoint point, double slack)
    {
        return GridCoord(static_cast<int>(std::floor(point.x + slack)), static_cast<int>(std::floor(point.y + slack)));
    }

    void classifyCorners()
    {
        for (int y = m_polygon.low().y; y <= m_polygon.high().y; ++y) {
            for (int x = m_polygon.low().x; x <= m_polygon.high().x; ++x) {
                const bool inside = m_polygon.insideOutline(pointOf(GridCoord(x, y)));
                m_states.push_back(inside ? CornerState::Inside : CornerState::Outside);
            }
        }
        for (const OutlineCrossing& crossing : m_refined) {
            const GridCoord vertex = vertexBelow(crossing.at, belowVertexSlack);
            if (std::abs(vertex.x - crossing.at.x) < onVertex && std::abs(vertex.y - crossing.at.y) < onVertex)
                m_states[cornerIndex(vertex)] = CornerState::OnOutline;
        }
    }

    /// A corner on the outline counts as inside or outside by what lies next to it in this cell.
    int caseOf(GridCoord cell) const
    {
        using enum CornerState;
        std::array<CornerState, 4> state{};
        for (int k = 0; k < 4; ++k)
            state[k] = m_states[cornerIndex(cell + cellCorners[k])];

        std::array<bool, 4> probedInside{};
        for (const auto& [a, b, offset] : edgeProbes) {
            if (state[a] == OnOutline && state[b] == OnOutline)
                probedInside[a] = probedInside[b] = m_polygon.insideOutline({cell.x + offset.x, cell.y + offset.y});
        }

        int code = 0;
        for (int k = 0; k < 4; ++k) {
            const CornerState next = state[(k + 1) % 4];
            const CornerState previous = state[(k + 3) % 4];
            const bool countsAsInside =
                next == Inside || previous == Inside || (next == Outside && previous == Outside) || probedInside[k];
            code = code * 2 + (state[k] == OnOutline ? countsAsInside : state[k] == Inside);
        }
        return code;
    }

    PolygonPoint crossingAlongU(GridCoord from) const
    {
        const double x = m_polygon.outlineCrossingU(from.x, from.y);
        const int entry = x == from.x + 1 ? entryOf(from + GridCoord(1, 0), OnVertex)
                                          : entryOf(from, x == from.x ? OnVertex : OnEdgeU);
        return {{x, static_cast<double>(from.y)}, entry};
    }

    PolygonPoint crossingAlongV(GridCoord from) const
    {
        const double y = m_polygon.outlineCrossingV(from.x, from.y);
        const int entry = y == from.y + 1 ? entryOf(from + GridCoord(0, 1), OnVertex)
                                          : entryOf(from, y == from.y ? OnVertex : OnEdgeV);
        return {{static_cast<double>(from.x), y}, entry};
    }

    PolygonPoint pointNamed(char symbol, GridCoord cell) const
    {
        switch (symbol) {
        case 'A':
            return crossingAlongU(cell);
        case 'B':
            return crossingAlongV(cell + cellCorners[1]);
        case 'C':
            return crossingAlongU(cell + cellCorners[3]);
        case 'D':
            return crossingAlongV(cell);
        default:
            const GridCoord corner = cell + cellCorners[symbol - '0'];
            return {pointOf(corner), entryOf(corner, OnVertex)};
        }
    }

    void addPolygon(GridCoord cell, std::string_view symbols)
    {
        m_points.clear();
        for (const char symbol : symbols) {
            const PolygonPoint point = pointNamed(symbol, cell);
            if (m_points.empty() || !coincide(m_points.back().at, point.at))
                m_points.push_back(point);
        }
        while (m_points.size() > 1 && coincide(m_points.back().at, m_points.front().at))
            m_points.pop_back();
        if (m_points.size() < 3 || !m_polygon.insideOutline(centroid()))
            return;

        m_layer.faceVertexCounts.push_back(static_cast<int>(m_points.size()));
        for (const PolygonPoint& point : m_points)
            m_layer.faceVertices.push_back(vertexFor(point));
    }

    OutlinePoint centroid() const
    {
        OutlinePoint sum;
        for (const PolygonPoint& point : m_points)
            sum = {sum.x + point.at.x, sum.y + point.at.y};
        const auto count = static_cast<double>(m_points.size());
        return {sum.x / count, sum.y / count};
    }

    int vertexFor(const PolygonPoint& point)
    {
        int& vertex = m_madeVertices[point.entry];
        if (vertex < 0) {
            vertex = static_cast<int>(m_layer.vertices.size());
            m_layer.vertices.push_back(m_grid.paramsAt(point.at.x, point.at.y));
        }
        return vertex;
    }

    FlatLayer::RimPoint rimPointAt(const OutlineCrossing& crossing) const
    {
        const GridCoord at = vertexBelow(crossing.at, rimSlack);
        const Slot slot = std::abs(at.x - crossing.at.x) > rimOnVertex   ? OnEdgeU
                          : std::abs(at.y - crossing.at.y) > rimOnVertex ? OnEdgeV
                                                                         : OnVertex;
        const int id = slot == OnVertex ? m_grid.seamlessVertexId(at.x, at.y) : m_grid.vertexId(at.x, at.y);
        return {m_madeVertices[entryOf(at, slot)], id * SlotCount + slot, crossing.neighbour};
    }

    const SlabGrid& m_grid;
    OutlinePolygon m_polygon;
    std::vector<OutlineCrossing> m_refined;
    int m_rowLength = 0;
    /// Per grid vertex of the bounding box.
    std::vector<CornerState> m_states;
    /// Per slot of those grid vertices: the layer vertex made there, or -1.
    std::vector<int> m_madeVertices;
    /// The polygon in the making.
    std::vector<PolygonPoint> m_points;
    FlatLayer m_layer;
};

} // namespace

FlatLayer buildSimpleLayer(const PieceOutline& outline, const SlabGrid& grid)
{
    FlatLayer layer;
    for (const auto& [at, neighbour] : outline) {
        const int vertex = static_cast<int>(layer.vertices.size());
        layer.vertices.push_back(grid.paramsAt(at.x, at.y));
        layer.faceVertices.push_back(vertex);
        layer.rim.push_back({vertex, grid.seamlessVertexId(at.x, at.y), neighbour});
    }
    layer.faceVertexCounts = {static_cast<int>(outline.size())};
    return layer;
}

FlatLayer buildQuadLayer(const PieceOutline& outline, const SlabGrid& grid)
{
    return QuadLayerBuilder(outline, grid).build();
}
