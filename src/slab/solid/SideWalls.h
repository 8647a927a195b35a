#pragma once

#include "slab/RockSettings.h"
#include "slab/SlabPiece.h"

#include <vector>

// A profile lists where a wall has its rows of side vertices, between the upper layer (0) and the lower (1).

/// Closely spaced rows in the two bevels, and evenly spaced ones between them.
std::vector<double> edgeBevelProfile(const SlabSolidSettings& solid);

/// A row at each key of the layer's ramp.
std::vector<double> rampProfile(const TopoLayer& layer);

/// The profile that the settings choose.
std::vector<double> sideProfile(const RockSettings& settings);

/// Gives a piece that has both layers, its outline and its `sideWeights` the side vertices and the walls.
/// A wall's texture is a band `texThickness` wide that leaves the piece's UV footprint outwards.
/// Walls on the slab's border or towards a trimmed cell are outer sides and visible; the others start hidden.
void buildSideWalls(SlabPiece& piece, const SlabRange& range, double texThickness);
