#pragma once

#include "slab/SlabLayers.h"
#include "slab/SlabPiece.h"

// Once opened, a seam between two pieces stays open until the next rebuild.

/// Rigid pieces: opens the edges that may crack and have a detached piece on either side.
void unshareEdges(SlabPieces& pieces);

/// Soft pieces: opens every edge towards a detached piece, and the edges around a point that may crack and that the
/// deform layer has moved by `sharedTensile` or more.
void unshareSoftEdges(SlabPieces& pieces, const SlabLayers& layers, double sharedTensile);
