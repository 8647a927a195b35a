#pragma once

#include <vector>

namespace host {

/// A place on a surface, in its own parameters.
struct SurfaceParameter {
    double u = 0;
    double v = 0;
};

/// The part of a surface that trimming leaves standing.
struct TrimRegion {
    /// A closed outline, in either winding and without its first point repeated.
    using Loop = std::vector<SurfaceParameter>;

    Loop outer; ///< Empty for the surface's own border.
    std::vector<Loop> holes;

    bool isWhole() const { return outer.empty() && holes.empty(); }
    /// The loops themselves belong to the region.
    bool contains(const SurfaceParameter& place) const;
};

} // namespace host
