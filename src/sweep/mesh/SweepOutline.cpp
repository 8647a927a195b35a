/*
 * Inserts evenly spaced crack vertices into a ring's points and UVs, edge by edge, so that both
 * lists keep the same order.
 */
#include "sweep/mesh/SweepOutline.h"

#include <maya/MVector.h>

std::vector<MPoint> SweepOutline::subdivideRing(std::span<const MPoint> ring) const
{
    std::vector<MPoint> points;
    for (int edge = 0; edge < edgeCount(); ++edge) {
        const int steps = edgeSubdivisions[edge] + 1;
        // The remainder leads the last edge of a closed ring back to point 0.
        const MVector stride = (ring[(edge + 1) % pointCount] - ring[edge]) / steps;
        for (int step = 0; step < steps; ++step)
            points.push_back(ring[edge] + stride * static_cast<double>(step));
    }
    if (!closed)
        points.push_back(ring.back());
    return points;
}

std::vector<SweepUV> SweepOutline::subdivideRing(std::span<const SweepUV> ring) const
{
    std::vector<SweepUV> uvs;
    for (int edge = 0; edge < edgeCount(); ++edge) {
        const int steps = edgeSubdivisions[edge] + 1;
        const SweepUV stride = (ring[edge + 1] - ring[edge]) / static_cast<float>(steps);
        for (int step = 0; step < steps; ++step)
            uvs.push_back(ring[edge] + stride * static_cast<float>(step));
    }
    // An open ring of four points with one vertex added per edge gives 7 points and 8 UVs.
    uvs.insert(uvs.end(), closed ? 1 : 2, ring[edgeCount()]);
    return uvs;
}
