#pragma once

#include <maya/MFloatVector.h>
#include <maya/MPointArray.h>
#include <maya/MVector.h>

/// A box in the frame of the points that it was fitted to.
struct OrientedBox {
    MFloatVector halfExtents;
    MVector rotation; ///< XYZ Euler angles, in radians.
    MVector centre;
};

/// A tight box around the points, found by a coarse search: close to the smallest, not exactly it. No points give a
/// box of no size.
OrientedBox bestFitBox(const MPointArray& points);

/// The same, but where the search comes back with no size, an upright box of the points' extent.
OrientedBox boxAround(const MPointArray& points);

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
