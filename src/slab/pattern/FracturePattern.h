#pragma once

#include "slab/RockSettings.h"
#include "slab/SlabGrid.h"
#include "slab/SlabLayers.h"
#include "slab/pattern/SlabCells.h"

#include <vector>

class Surface;

/// Numbers the cells in rectangular boxes. Trimming is left to the caller.
SlabCells buildBoxPattern(const SlabGrid& grid, const SlabBoxSettings& boxes);

/// Gathers cells that lie close together in world space, as near a pole, into rectangles that break as one.
/// A group spans at most `percentage` of the largest cell spacing. Returns a group number from 1 up for each cell.
std::vector<int> buildSizeGroups(const SlabGrid& grid, const Surface& source, int percentage);

/// Lays the grid over the deform layer and gives every cell to a piece: by boxes, or by the bright and dark areas of a
/// map or an image. Whatever goes wrong with a map or an image ends in boxes; a grid too large to number has no cells.
SlabCells buildGrid(const SlabPatternSettings& pattern, const SlabLayers& layers);
