#pragma once

#include <maya/MPoint.h>
#include <maya/MVector.h>

#include <vector>

/// The places along the rail at which the rings stand. Every array has one entry per section; all but the samples
/// are in the control surface's object space and are renewed in every step.
struct RailSections {
    /// The rail curve is drawn in the control surface's parameters: x and y are u and v, z is a height.
    std::vector<MPoint> railSamples;

    /// On the source surface.
    std::vector<MPoint> restRailPoints;
    std::vector<MVector> restNormals;

    /// On the deform layer, or where the joints have put them while the rail is bent.
    std::vector<MPoint> railPoints;
    std::vector<MVector> layerNormals;

    /// The distance between the deform layer and the source surface.
    std::vector<double> displacements;

    int count() const { return static_cast<int>(railSamples.size()); }

    /// How far the deform layer has carried the first section, and with it a bent rail.
    MVector baseShift() const { return railPoints.front() - restRailPoints.front(); }
};
