#pragma once

#include "slab/RockSettings.h"
#include "slab/SlabLayers.h"
#include "slab/SlabPiece.h"

/// Measures how far the blast has taken a piece in this frame step, and tells whether the piece lets go.
/// `centre` is the deform layer's point at the piece's centre.
bool shouldRelease(SlabPiece& piece, const MPoint& centre, const RockSettings& settings, const SlabLayers& layers);
