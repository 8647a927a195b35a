#pragma once

#include "slab/SlabPiece.h"
#include "slab/debris/SlabLaunch.h"

/// Adds a piece, as it now lies, to the released debris. It leaves as fast as its layer was moving, and the ends of its
/// longest chord, which become its two particles, spin it by the difference in their deformation. Seven draws.
void makePieceDebris(SlabLaunch& launch, const SlabPiece& piece);
