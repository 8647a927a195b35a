#pragma once

#include "slab/SlabPiece.h"
#include "slab/debris/SlabLaunch.h"

#include <vector>

/// Why a piece sheds wedges.
enum class WedgeTrigger { SecondaryLayer, Snap, Crack };

/// Adds the small six-pointed wedges that a piece sheds to the released debris. Each starts at a random one of
/// `outlinePoints`, or of all the piece's outline points when the list is empty, and takes 28 draws; 24 when it is
/// placed along the normal.
void makeSecondaryDebris(SlabLaunch& launch, const SlabPiece& piece, WedgeTrigger trigger,
                         const std::vector<int>& outlinePoints = {});
