#pragma once

#include "slab/outline/PieceOutline.h"

#include <vector>

/// A point in grid coordinates that need not be a grid vertex.
struct OutlinePoint {
    double x = 0;
    double y = 0;
};

/// A point where an outline meets a grid line, with the neighbour across the edge that it lies on.
struct OutlineCrossing {
    OutlinePoint at;
    int neighbour = 0;
};

/// Whether two points are too close to be told apart.
bool coincide(OutlinePoint a, OutlinePoint b);

/// The outline's corners and every point where one of its edges crosses a grid line, in order around the piece.
std::vector<OutlineCrossing> refineOutline(const PieceOutline& outline);

/// An outline prepared for geometric queries. The edges are listed by the grid lines they touch, so that a query
/// does not cost the whole perimeter.
class OutlinePolygon {
public:
    explicit OutlinePolygon(const PieceOutline& outline);

    /// Corners of the bounding box.
    GridCoord low() const { return m_boxLow; }
    GridCoord high() const { return m_boxHigh; }

    /// By the even-odd rule.
    bool insideOutline(OutlinePoint point) const;

    /// The x at which the outline crosses the cell edge from (x, y) to (x + 1, y). A crossing between the ends is
    /// preferred to one at an end; 0 when there is neither.
    double outlineCrossingU(int x, int y) const;
    /// The y at which the outline crosses the cell edge from (x, y) to (x, y + 1), chosen in the same way.
    double outlineCrossingV(int x, int y) const;

private:
    struct Edge {
        GridCoord from;
        GridCoord to;
    };

    GridCoord m_boxLow;
    GridCoord m_boxHigh;
    /// In outline order for each grid line of the box. The rows leave out the edges that run along them.
    std::vector<std::vector<Edge>> m_edgesByRow;
    std::vector<std::vector<Edge>> m_edgesByColumn;
};
