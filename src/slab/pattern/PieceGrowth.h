#pragma once

#include "slab/pattern/SlabCells.h"

#include <optional>
#include <vector>

/// What pieces are grown from; every array has one entry per cell.
struct FractureField {
    SlabGrid grid;
    /// True inside a piece, false in the cracks between pieces.
    std::vector<bool> onPieceSide;
    std::vector<bool> trimmed;
    /// Cells of one group stay together. Empty when pieces may be of any size.
    std::vector<int> sizeGroups;
};

/// Makes a piece of every connected area on the piece side and lets all pieces grow until they have closed the cracks.
/// Pieces of a few cells are dissolved into their neighbours. Gives nothing when fewer than two pieces come of it, or
/// when some cells cannot be reached from any piece.
std::optional<SlabCells> growPieces(const FractureField& field);
