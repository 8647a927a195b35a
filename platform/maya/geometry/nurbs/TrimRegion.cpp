/*
 * Decides whether a place in the parameter plane survives trimming. A loop classes the place as
 * outside, on the loop or inside; the region drops what is outside the outer loop or strictly
 * inside a hole, so edges stay.
 */
#include "geometry/nurbs/TrimRegion.h"

#include <algorithm>

namespace host {
namespace {

enum class Side { Outside, OnLoop, Inside };

bool liesOn(const SurfaceParameter& a, const SurfaceParameter& b, const SurfaceParameter& place)
{
    constexpr double Tolerance = 1e-9;
    const double du = b.u - a.u;
    const double dv = b.v - a.v;
    const double reach = (place.u - a.u) * du + (place.v - a.v) * dv;
    // A segment without length has reach 0 and takes share 0, which keeps its zero squared length
    // out of the division.
    const double share = reach > 0 ? std::min(reach / (du * du + dv * dv), 1.0) : 0.0;
    const double offU = a.u + share * du - place.u;
    const double offV = a.v + share * dv - place.v;
    return offU * offU + offV * offV <= Tolerance * Tolerance;
}

/// By the number of times that a ray along u crosses the loop.
Side sideOf(const TrimRegion::Loop& loop, const SurfaceParameter& place)
{
    bool inside = false;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const SurfaceParameter& a = loop[i];
        const SurfaceParameter& b = loop[(i + 1) % loop.size()];
        if (liesOn(a, b, place))
            return Side::OnLoop;
        // A corner level with the ray counts as below it, so a loop passing through that corner is
        // crossed once, not twice. The unequal sides also rule out a zero `b.v - a.v`.
        if ((a.v > place.v) != (b.v > place.v) && place.u < a.u + (b.u - a.u) * (place.v - a.v) / (b.v - a.v))
            inside = !inside;
    }
    return inside ? Side::Inside : Side::Outside;
}

} // namespace

bool TrimRegion::contains(const SurfaceParameter& place) const
{
    if (!outer.empty() && sideOf(outer, place) == Side::Outside)
        return false;
    return std::ranges::none_of(holes, [&](const Loop& hole) { return sideOf(hole, place) == Side::Inside; });
}

} // namespace host
