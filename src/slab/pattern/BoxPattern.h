#pragma once

#include "slab/RockSettings.h"
#include "slab/pattern/SlabCells.h"

/// Numbers the cells in rectangular boxes. Trimming is left to the caller.
SlabCells buildBoxPattern(const SlabGrid& grid, const SlabBoxSettings& boxes);
