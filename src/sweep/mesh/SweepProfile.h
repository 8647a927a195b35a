#pragma once

#include "sweep/SweepSettings.h"
#include "sweep/mesh/SweepCapShape.h"
#include "sweep/mesh/SweepUV.h"

#include <maya/MPoint.h>
#include <maya/MTypes.h>

#include <span>
#include <vector>

class Curve;

/// The shape of every ring of a sweep: how many points it has, and where the crack vertices go between them.
struct SweepOutline {
    int pointCount = 0;
    bool closed = false;
    /// Per edge, the number of evenly spaced vertices that a crack line adds to it.
    std::vector<int> edgeSubdivisions;

    int edgeCount() const { return closed ? pointCount : pointCount - 1; }

    /// The ring with the crack vertices inserted.
    std::vector<MPoint> subdivideRing(std::span<const MPoint> ring) const;

    /// The same for a ring's UVs. Both lists hold one more entry than the ring has points: the seam, where a closed
    /// ring meets its start. An open ring repeats its last UV there.
    std::vector<SweepUV> subdivideRing(std::span<const SweepUV> ring) const;
};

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
