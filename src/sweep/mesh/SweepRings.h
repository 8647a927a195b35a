#pragma once

#include "sweep/SweepSettings.h"
#include "sweep/rail/RailBend.h"

#include <maya/MPoint.h>

#include <span>
#include <vector>

/// A copy of the profile at every section of the rail.
struct SweepRings {
    int ringSize = 0;
    /// Ring after ring, in the control surface's object space.
    std::vector<MPoint> points;
    /// Per profile point, how far the end tilt has moved it along the rail on the first and on the last ring.
    std::vector<double> bottomEndOffsets;
    std::vector<double> topEndOffsets;

    int count() const { return static_cast<int>(points.size()) / ringSize; }
    std::span<const MPoint> ring(int section) const
    {
        return std::span(points).subspan(static_cast<size_t>(section) * ringSize, ringSize);
    }
};

/// Stands `profile` across the rail at every section, with its Y along the surface normal and its Z along the rail,
/// and bends the stack at the rail's joints.
SweepRings buildRings(const RailPose& rail, std::span<const MPoint> profile, const SweepEndSettings& ends);
