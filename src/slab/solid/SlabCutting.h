#pragma once

#include "slab/RockSettings.h"
#include "slab/SlabLayers.h"
#include "slab/SlabPiece.h"
#include "slab/pattern/SlabCells.h"

/// Cuts the slab along the borders between the numbered cells into solid pieces.
SlabPieces buildPieces(const SlabCells& cells, const RockSettings& settings, const SlabLayers& layers);
