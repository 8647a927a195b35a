#pragma once

#include "slab/SlabPiece.h"

/// Moves each side vertex in `points` by its displacement, along the mean normal of the wall faces around it.
/// Where an outer wall meets an inner one, only the outer counts.
void displaceSideVertices(SlabPiece& piece);
