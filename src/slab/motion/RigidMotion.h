#pragma once

#include "slab/RockSettings.h"
#include "slab/SlabLayers.h"
#include "slab/SlabPiece.h"

/// Moves each side vertex in `points` by its displacement, along the mean normal of the wall faces around it.
/// Where an outer wall meets an inner one, only the outer counts.
void displaceSideVertices(SlabPiece& piece);

/// Moves a "Simple" or "Hard Quads" piece as a whole with the deform layer at its centre, and decides whether that has
/// torn it from its neighbours. `centre` is the deform layer's point there.
void updatePiece(SlabPiece& piece, const MPoint& centre, const RockSettings& settings, const SlabLayers& layers);
