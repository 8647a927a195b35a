#pragma once

#include "slab/RockSettings.h"
#include "slab/SlabLayers.h"
#include "slab/SlabPiece.h"

/// The springs that keep a "Soft Quads" piece in shape: the diagonals of its layer's quads, then the layer's edges.
std::vector<SlabSpring> buildSprings(const SlabPiece& piece);

/// Lays both layers on the deform layer, and relaxes their springs towards their lengths on the source surface.
void updateSoftPiece(SlabPiece& piece, const RockSettings& settings, const SlabLayers& layers);
