#pragma once

#include "core/math/GridCoord.h"
#include "slab/pattern/SlabCells.h"

#include <vector>

/// A grid vertex on a piece's outline.
struct OutlineCorner {
    GridCoord at;
    /// The cell number across the edge that starts here: a piece, `SlabCells::trimmed` or `SlabCells::outside`.
    int neighbour = 0;
};

/// The outer boundary of a piece, counter-clockwise with U to the right and V up; the last corner joins the first.
/// Holes are not traced, so a piece overlaps one that it surrounds.
using PieceOutline = std::vector<OutlineCorner>;

/// The outline of every piece number from 0 to `cells.nextPiece`, with one corner for each cell edge. It starts at the
/// lower left of the piece's first cell, and is empty for 0 and for a number without cells.
std::vector<PieceOutline> traceOutlines(const SlabCells& cells);

/// Cuts the stair steps of grown pieces into diagonals and drops the corners in the middle of straight runs.
/// Neighbours drop the same corners, so their outlines still meet. Runs along the slab's border keep their corners
/// unless `optimizeOuterEdges` is set.
void simplifyOutlines(std::vector<PieceOutline>& outlines, const SlabCells& cells, bool optimizeOuterEdges);
