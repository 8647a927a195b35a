#pragma once

#include <maya/MMatrix.h>
#include <maya/MPoint.h>

#include <span>

/// The transform that turns points about `pivot`.
MMatrix rotationAbout(const MPoint& pivot, const MMatrix& rotation);

/// Bends `points`, the same number for each section, like a chain: the joint at a section turns all later sections
/// about that section's pivot, and carries the later joints with it. The first section has no joint.
/// Without joints the points stay as they are.
void bendAtJoints(std::span<MPoint> points, std::span<const MPoint> pivots, std::span<const MMatrix> joints);
