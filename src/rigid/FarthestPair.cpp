/*
 * Finds the longest distance within a set of points without comparing all of them pairwise.
 * `possibleEnds` first drops the points too near the centre of the bounding box, and
 * `farthestPair` then compares the remaining ones, which keep their order.
 */
#include "rigid/FarthestPair.h"

#include <maya/MBoundingBox.h>
#include <maya/MVector.h>

#include <vector>

namespace {

/// Keeps a point that only rounding would rule out.
constexpr double safetyFactor = 1 - 1e-9;

double squaredDistance(const MPoint& a, const MPoint& b)
{
    const MVector span = b - a;
    return span * span;
}

MPoint farthestFrom(const MPoint& origin, const MPointArray& points)
{
    MPoint farthest = points[0];
    for (unsigned i = 1; i < points.length(); ++i)
        if (squaredDistance(origin, points[i]) > squaredDistance(origin, farthest))
            farthest = points[i];
    return farthest;
}

/// No pair is longer than the way through the centre, so a point too near the centre cannot beat a known pair.
std::vector<MPoint> possibleEnds(const MPointArray& points)
{
    MBoundingBox box(points[0], points[0]);
    for (unsigned i = 1; i < points.length(); ++i)
        box.expand(points[i]);
    const MPoint centre = box.center();
    const MPoint outermost = farthestFrom(centre, points);
    // The length of a real pair, so the answer cannot be shorter.
    const double knownLength = outermost.distanceTo(farthestFrom(outermost, points));
    // With a known length of 10 and the outermost point 5.5 from the centre, a point at radius 4
    // reaches at most 9.5, so the limit is about 4.5.
    const double leastRadius = knownLength * safetyFactor - centre.distanceTo(outermost);

    std::vector<MPoint> ends;
    for (unsigned i = 0; i < points.length(); ++i)
        if (centre.distanceTo(points[i]) >= leastRadius)
            ends.push_back(points[i]);
    return ends;
}

} // namespace

std::optional<std::pair<MPoint, MPoint>> farthestPair(const MPointArray& points)
{
    // Must come first, as `possibleEnds` reads the first point unasked.
    if (points.length() < 2)
        return std::nullopt;

    const std::vector<MPoint> ends = possibleEnds(points);
    std::optional<std::pair<MPoint, MPoint>> pair;
    double longest = 0;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        for (std::size_t j = i + 1; j < ends.size(); ++j) {
            // The strict comparison keeps the earlier of equal pairs, and leaves `pair` empty if
            // all points coincide.
            if (const double length = squaredDistance(ends[i], ends[j]); length > longest) {
                longest = length;
                pair.emplace(ends[i], ends[j]);
            }
        }
    }
    return pair;
}
