#pragma once

#include "slab/SlabPiece.h"

/// Gives a piece that has both layers, its outline and its `sideWeights` the side vertices and the walls.
/// A wall's texture is a band `texThickness` wide that leaves the piece's UV footprint outwards.
/// Walls on the slab's border or towards a trimmed cell are outer sides and visible; the others start hidden.
void buildSideWalls(SlabPiece& piece, const SlabRange& range, double texThickness);
