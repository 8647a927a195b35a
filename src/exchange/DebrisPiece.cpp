/*
 * Recycles the records of rigid pieces and hands out their slots, making more on demand.
 */
#include "exchange/DebrisPiece.h"

void DebrisPiece::reset()
{
    age = 0.0;
    ageFrames = 0;
    handedOver = false;
    actorCreated = false;
    // Lets go of a weak reference only; the actor itself lives on with its owner.
    actor.reset();
}

void DebrisPieceList::grow(int slotCount)
{
    if (slotCount > count())
        m_pieces.resize(slotCount);
}

DebrisPiece& DebrisPieceList::getPiece(int index)
{
    constexpr int spareSlots = 50;
    // Index 10 in an empty list makes 60 slots, so the next 49 pieces need no growth.
    if (index >= count())
        grow(index + spareSlots);
    return m_pieces[index];
}

void DebrisPieceList::resetAll()
{
    for (DebrisPiece& piece : m_pieces)
        piece.reset();
}
