#pragma once

#include "core/geometry/BestFitBox.h"

/// Gives a piece the box that stands in for its hull. The search costs more than all the rest of a release, so a
/// producer makes it only for a piece that asks for a box, and the solver for one whose hull it cannot make.
template <class Piece>
void fitStandInBox(Piece& piece, const MPointArray& points)
{
    const OrientedBox box = boxAround(points);
    piece.boxHalfExtents = box.halfExtents;
    piece.boxRotation = box.rotation;
    piece.boxCentre = box.centre;
}
