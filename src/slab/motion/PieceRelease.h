#pragma once

#include "slab/RockSettings.h"
#include "slab/SlabLayers.h"
#include "slab/SlabPiece.h"

/// Measures how far the blast has taken a piece in this frame step, if the release rules look at it.
/// `centre` is the deform layer's point at the piece's centre.
void measureReleaseDistance(SlabPiece& piece, const MPoint& centre, const RockSettings& settings,
                            const SlabLayers& layers);

/// Whether a piece that has been measured in this frame step lets go.
bool shouldRelease(const SlabPiece& piece, const RockSettings& settings, const SlabLayers& layers);

// Once opened, a seam between two pieces stays open until the next rebuild.

/// Rigid pieces: opens the edges that may crack and have a detached piece on either side.
void unshareEdges(SlabPieces& pieces);

/// Soft pieces: opens every edge towards a detached piece, and the edges around a point that may crack and that the
/// deform layer has moved by `sharedTensile` or more.
void unshareSoftEdges(SlabPieces& pieces, const SlabLayers& layers, double sharedTensile);
