#pragma once

#include "core/math/GridCoord.h"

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
