/*
 * Reads from the profile curve what a cut depends on: the number of ring points, whether the ring
 * closes, the crack vertices per edge and the two cap shapes. The constructor runs these steps in
 * order, each using the one before. Later, fits repeats only the outline step on the moved curve
 * and compares the result with the stored one.
 */
#include "sweep/mesh/SweepProfile.h"

#include "core/geometry/Curve.h"
#include "core/math/Conversions.h"

#include <maya/MFnNurbsCurve.h>
#include <maya/MPointArray.h>
#include <maya/MVector.h>

#include <algorithm>

namespace {

/// A curve that ends closer than this to its start is closed.
constexpr double closingDistance = 0.001;
/// Far more than can be seen; it keeps a mistyped `CracksPerLength` from exhausting the memory.
constexpr int maxCrackVerticesPerEdge = 10000;

// An edge of length 2.5 at 4 cracks per length gets 10 vertices, which split it into 11 steps. A
// negative product gives 0.
std::vector<int> computeEdgeSubdivisions(const std::vector<MPoint>& ring, int edgeCount, double cracksPerLength)
{
    std::vector<int> subdivisions;
    for (int edge = 0; edge < edgeCount; ++edge) {
        const double length = ring[edge].distanceTo(ring[(edge + 1) % ring.size()]);
        subdivisions.push_back(std::clamp(truncateToInt(length * cracksPerLength), 0, maxCrackVerticesPerEdge));
    }
    return subdivisions;
}

} // namespace

std::vector<MPoint> SweepOutline::subdivideRing(std::span<const MPoint> ring) const
{
    std::vector<MPoint> points;
    for (int edge = 0; edge < edgeCount(); ++edge) {
        // Each edge emits its start and its inner vertices but not its end, which the next edge
        // emits, so no point appears twice.
        const int steps = edgeSubdivisions[edge] + 1;
        const MVector stride = (ring[(edge + 1) % pointCount] - ring[edge]) / steps;
        for (int step = 0; step < steps; ++step)
            points.push_back(ring[edge] + stride * static_cast<double>(step));
    }
    // The last point of an open ring starts no edge, so the loop has not emitted it.
    if (!closed)
        points.push_back(ring.back());
    return points;
}

std::vector<SweepUV> SweepOutline::subdivideRing(std::span<const SweepUV> ring) const
{
    std::vector<SweepUV> uvs;
    for (int edge = 0; edge < edgeCount(); ++edge) {
        const int steps = edgeSubdivisions[edge] + 1;
        // No wrap is needed here, because the UVs already carry a seam entry after the last point.
        const SweepUV stride = (ring[edge + 1] - ring[edge]) / static_cast<float>(steps);
        for (int step = 0; step < steps; ++step)
            uvs.push_back(ring[edge] + stride * static_cast<float>(step));
    }
    uvs.insert(uvs.end(), closed ? 1 : 2, ring[edgeCount()]);
    return uvs;
}

SweepProfile::SweepProfile(const Curve& curve, const SweepBuildSettings& settings) : outline(outlineOf(curve))
{
    const std::vector<MPoint> ring = pointsOf(curve, outline.pointCount, MSpace::kObject);
    // Has to be filled before subdivideRing is called below, which reads one entry per edge.
    outline.edgeSubdivisions = computeEdgeSubdivisions(ring, outline.edgeCount(), settings.cracks.perLength);
    endCap = SweepCapShape(ring, settings.caps.option);
    interiorCap = SweepCapShape(outline.subdivideRing(ring), settings.caps.option);
}

// Crack subdivisions are not compared, so changed edge lengths still fit. Moving the end CVs
// together or apart across the closing distance does not.
bool SweepProfile::fits(const Curve& curve) const
{
    const SweepOutline now = outlineOf(curve);
    return now.pointCount == outline.pointCount && now.closed == outline.closed;
}

SweepOutline SweepProfile::outlineOf(const Curve& curve)
{
    SweepOutline outline;
    outline.pointCount = curve.numPoints();
    // A periodic curve repeats as many CVs as its degree. One is left in, to be found closing the ring below.
    if (curve.curveFn.form() == MFnNurbsCurve::kPeriodic)
        outline.pointCount -= curve.curveFn.degree() - 1;
    // Closure is judged by distance, not by the curve's form. A periodic cubic with 11 CVs keeps 9
    // above, finds the ninth on the first, and ends with 8 ring points.
    outline.closed = curve.point(0).distanceTo(curve.point(outline.pointCount - 1)) < closingDistance;
    if (outline.closed)
        --outline.pointCount;
    return outline;
}

// `count` must not exceed the number of CVs. Each point is rebuilt from x, y and z, which leaves
// its w at 1.
std::vector<MPoint> SweepProfile::pointsOf(const Curve& curve, int count, MSpace::Space space)
{
    MPointArray cvs;
    curve.getPoints(cvs, space);

    std::vector<MPoint> points;
    for (int index = 0; index < count; ++index)
        points.emplace_back(cvs[index].x, cvs[index].y, cvs[index].z);
    return points;
}
