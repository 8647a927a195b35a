#pragma once

#include "exchange/DebrisPiece.h"

#include <deque>

/// The slots for a DebrisSolver's rigid pieces. The list never shrinks, and a piece never moves in memory.
class DebrisPieceList {
public:
    /// The number of slots, filled or not.
    int count() const { return static_cast<int>(pieces.size()); }

    /// Makes sure of at least that many slots.
    void grow(int slotCount);

    /// An index beyond the end grows the list.
    DebrisPiece& getPiece(int index);

    void resetAll();

private:
    std::deque<DebrisPiece> pieces;
};
