#pragma once

#include "slab/SlabPiece.h"
#include "slab/debris/SlabLaunch.h"

#include <vector>

/// Why a piece sheds secondary debris.
enum class SecondaryTrigger { SecondaryLayer, Snap, Crack };

/// Adds the secondary debris that a piece sheds, each a small six-pointed wedge, to the released debris. Each starts at
/// a random one of `outlinePoints`, or of all the piece's outline points when the list is empty, and takes 28 draws; 24
/// when it is placed along the normal.
void makeSecondaryDebris(SlabLaunch& launch, const SlabPiece& piece, SecondaryTrigger trigger,
                         const std::vector<int>& outlinePoints = {});
