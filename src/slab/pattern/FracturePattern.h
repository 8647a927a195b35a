#pragma once

#include "slab/RockSettings.h"
#include "slab/SlabLayers.h"
#include "slab/pattern/SlabCells.h"

/// Lays the grid over the deform layer and gives every cell to a piece: by boxes, or by the bright and dark areas of a
/// map or an image. Whatever goes wrong with a map or an image ends in boxes; a grid too large to number has no cells.
SlabCells buildGrid(const SlabPatternSettings& pattern, const SlabLayers& layers);
