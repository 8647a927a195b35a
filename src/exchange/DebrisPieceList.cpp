/*
 * Hands out piece slots by index, growing the list ahead of need and recycling records in place.
 */
#include "exchange/DebrisPieceList.h"

void DebrisPieceList::grow(int slotCount)
{
    if (slotCount > count())
        pieces.resize(slotCount);
}

DebrisPiece& DebrisPieceList::getPiece(int index)
{
    constexpr int spareSlots = 50;
    if (index >= count())
        grow(index + spareSlots);
    return pieces[index];
}

void DebrisPieceList::resetAll()
{
    for (DebrisPiece& piece : pieces)
        piece.reset();
}
