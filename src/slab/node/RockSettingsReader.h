#pragma once

#include "core/node/Inputs.h"
#include "slab/RockSettings.h"
#include "slab/SlabLayers.h"
#include "slab/node/RockAttributes.h"

#include <maya/MDataBlock.h>
#include <maya/MObject.h>

/// Copies a Slab node's attributes into its engine's settings. A connection can carry a number beyond an attribute's
/// limits, so those on which a loop or a division depends are brought back within them.
class RockSettingsReader : RockAttributes {
public:
    RockSettingsReader(MDataBlock& block, const MObject& node) : m_in(block), m_node(node) {}

    /// The settings that stay as they are from one rebuild to the next.
    void readRebuildSettings(RockSettings& settings) const;

    /// The settings of this evaluation. Those that ask for a missing layer fall back to what can be done without it.
    void readFrameSettings(RockSettings& settings, const SlabLayers& layers) const;

private:
    SlabPatternSettings pattern() const;
    SlabRegionSource region(const MObject& option, const MObject& file, const MObject& map) const;
    void readTopologySources(TopoLayer& layer, FaceKind kind) const;

    SlabSolidSettings solid(SlabMeshType meshType) const;
    SlabMotionSettings motion() const;
    SlabCrackSettings cracks(const SlabLayers& layers) const;
    SlabReleaseSettings release() const;
    SlabDebrisSettings debris(const SlabLayers& layers) const;
    SecondaryDebrisSettings secondaryDebris(const SlabLayers& layers) const;
    void readTopologySettings(TopoLayer& layer, FaceKind kind) const;
    void readRamp(TopoLayer& layer, const TopoAttributes& attributes) const;

    Inputs m_in;
    MObject m_node;
};
