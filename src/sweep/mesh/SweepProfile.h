#pragma once

#include "sweep/SweepSettings.h"
#include "sweep/mesh/SweepCapShape.h"
#include "sweep/mesh/SweepOutline.h"

#include <maya/MPoint.h>
#include <maya/MTypes.h>

#include <vector>

class Curve;

/// What the cut takes from the profile curve. The faces depend on it, so it holds until the next cut, while the
/// curve's points may move.
struct SweepProfile {
    SweepOutline outline;
    /// For caps on plain rings.
    SweepCapShape endCap;
    /// For caps on rows that have the crack vertices.
    SweepCapShape interiorCap;

    SweepProfile() = default;
    /// The curve must have at least two ring points.
    SweepProfile(const Curve& curve, const SweepBuildSettings& settings);

    /// Whether the curve, as it is now, still gives rings that the faces can be laid on.
    bool fits(const Curve& curve) const;

    /// The ring that a curve gives, not yet subdivided: its CVs without those that only close it.
    static SweepOutline outlineOf(const Curve& curve);

    /// The first `count` CVs, without their weights.
    static std::vector<MPoint> pointsOf(const Curve& curve, int count, MSpace::Space space);
};
