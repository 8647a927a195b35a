/*
 * Works out the weights at which a wall gets its inner rows, from the bevel settings or from the
 * keys of the outer or inner side's ramp. A ramp's keys at 0 and 1 are left out, since the layers
 * themselves have vertices there.
 */
#include "slab/solid/SideProfile.h"

#include <maya/MFloatArray.h>

std::vector<double> edgeBevelProfile(const SlabSolidSettings& solid)
{
    const bool bevelled = solid.bevelSegments > 0;
    const double bevelStep = bevelled ? solid.bevelOffset / solid.bevelSegments : 0;
    const double edgeStep = (bevelled ? 1 - 2 * solid.bevelOffset : 1) / (solid.edgeSegments + 1);

    std::vector<double> weights;
    double t = 0;
    for (int i = 0; i < solid.bevelSegments; ++i)
        weights.push_back(t += bevelStep);
    for (int i = 0; i < solid.edgeSegments; ++i)
        weights.push_back(t += edgeStep);
    // The first step still crosses the middle stretch, so it is an edge step: 2 bevel segments,
    // offset 0.1 and 3 edge segments give 0.05, 0.1, 0.3, 0.5, 0.7, 0.9, 0.95.
    for (int i = 0; i < solid.bevelSegments; ++i)
        weights.push_back(t += i == 0 ? edgeStep : bevelStep);
    return weights;
}

std::vector<double> rampProfile(const TopoLayer& layer)
{
    const MFloatArray& keys = layer.ramp.keyPositions();
    std::vector<double> weights;
    for (unsigned i = 0; i < keys.length(); ++i) {
        if (keys[i] >= 1)
            break;
        if (keys[i] > 0)
            weights.push_back(keys[i]);
    }
    return weights;
}

std::vector<double> sideProfile(const RockSettings& settings)
{
    switch (settings.solid.profileOption) {
    case SlabProfileOption::OuterRamp:
        return rampProfile(settings.topology[FaceKind::OuterSide]);
    case SlabProfileOption::InnerRamp:
        return rampProfile(settings.topology[FaceKind::InnerSide]);
    default:
        return edgeBevelProfile(settings.solid);
    }
}
