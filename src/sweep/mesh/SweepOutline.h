#pragma once

#include "sweep/mesh/SweepUV.h"

#include <maya/MPoint.h>

#include <span>
#include <vector>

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
