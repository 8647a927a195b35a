#pragma once

#include "slab/SlabGrid.h"

#include <vector>

class Surface;

/// Gathers cells that lie close together in world space, as near a pole, into rectangles that break as one.
/// A group spans at most `percentage` of the largest cell spacing. Returns a group number from 1 up for each cell.
std::vector<int> buildSizeGroups(const SlabGrid& grid, const Surface& source, int percentage);
