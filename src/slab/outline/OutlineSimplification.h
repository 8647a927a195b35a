#pragma once

#include "slab/outline/PieceOutline.h"
#include "slab/pattern/SlabCells.h"

/// Cuts the stair steps of grown pieces into diagonals and drops the corners in the middle of straight runs.
/// Neighbours drop the same corners, so their outlines still meet. Runs along the slab's border keep their corners
/// unless `optimizeOuterEdges` is set.
void simplifyOutlines(std::vector<PieceOutline>& outlines, const SlabCells& cells, bool optimizeOuterEdges);
