#pragma once

#include "slab/SlabPiece.h"

/// For each upper-layer vertex, the outline points between which an opening crack drags it along. A vertex on the
/// outline is bounded by its own outline point on all four sides.
std::vector<SlabOutlineBounds> findOutlineBounds(const SlabPiece& piece);
