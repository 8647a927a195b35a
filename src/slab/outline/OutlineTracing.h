#pragma once

#include "slab/outline/PieceOutline.h"
#include "slab/pattern/SlabCells.h"

/// The outline of every piece number from 0 to `cells.nextPiece`, with one corner for each cell edge. It starts at the
/// lower left of the piece's first cell, and is empty for 0 and for a number without cells.
std::vector<PieceOutline> traceOutlines(const SlabCells& cells);
