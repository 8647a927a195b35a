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
