#include "slab/solid/OutlineBounds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

namespace {

/// In parameter units.
constexpr double tolerance = 0.0001;

/// Finds the outline points on the grid rows, or on the grid columns, without scanning the whole outline.
class OutlineLines {
public:
    using Coordinate = double SlabUV::*;

    OutlineLines(const std::vector<SlabOutlinePoint>& outline, Coordinate along, Coordinate across)
        : outline(outline), along(along), across(across), byLine(outline.size())
    {
        std::iota(byLine.begin(), byLine.end(), 0);
        std::ranges::sort(byLine, {}, [this](int point) { return lineOf(point); });
    }

    /// The high and the low bound. Of just two points on the line, they are the first and second on the outline.
    std::pair<int, int> boundsOf(SlabUV uv)
    {
        collectLine(uv);
        if (line.size() < 3)
            return {line.empty() ? -1 : line[0], line.size() < 2 ? -1 : line[1]};
        return {nearestOnSide(uv, 1), nearestOnSide(uv, -1)};
    }

private:
    double lineOf(int point) const { return outline[point].uv.*across; }
    double distanceAlong(int point, SlabUV from) const { return outline[point].uv.*along - from.*along; }

    void collectLine(SlabUV uv)
    {
        line.clear();
        auto point = std::ranges::partition_point(byLine, [&](int k) { return lineOf(k) - uv.*across <= -tolerance; });
        for (; point != byLine.end() && lineOf(*point) - uv.*across < tolerance; ++point) {
            if (std::abs(distanceAlong(*point, uv)) >= tolerance)
                line.push_back(*point);
        }
        std::ranges::sort(line);
    }

    int nearestOnSide(SlabUV uv, int side) const
    {
        int nearest = -1;
        double shortest = std::numeric_limits<double>::infinity();
        for (const int point : line) {
            const double distance = side * distanceAlong(point, uv);
            if (distance > 0 && distance < shortest) {
                shortest = distance;
                nearest = point;
            }
        }
        return nearest;
    }

    const std::vector<SlabOutlinePoint>& outline;
    Coordinate along = nullptr;
    Coordinate across = nullptr;
    std::vector<int> byLine;
    /// The points in line with the last vertex asked about, in outline order.
    std::vector<int> line;
};

} // namespace

std::vector<SlabOutlineBounds> findOutlineBounds(const SlabPiece& piece)
{
    std::vector<SlabOutlineBounds> bounds(piece.layerVertexCount());
    // Backwards, so that a vertex which the outline passes twice gets the first of its points.
    for (int point = piece.outlineSize() - 1; point >= 0; --point)
        bounds[piece.outline[point].vertex] = {point, point, point, point};

    OutlineLines rows(piece.outline, &SlabUV::u, &SlabUV::v);
    OutlineLines columns(piece.outline, &SlabUV::v, &SlabUV::u);
    for (int vertex = 0; vertex < piece.layerVertexCount(); ++vertex) {
        if (bounds[vertex].rowHigh >= 0)
            continue;
        const auto [rowHigh, rowLow] = rows.boundsOf(piece.vertexParams[vertex]);
        const auto [columnHigh, columnLow] = columns.boundsOf(piece.vertexParams[vertex]);
        bounds[vertex] = {rowHigh, rowLow, columnHigh, columnLow};
    }
    return bounds;
}
