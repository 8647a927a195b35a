#pragma once

#include "slab/SlabLayers.h"
#include "slab/SlabPiece.h"
#include "slab/topology/TopoLayer.h"

#include <optional>
#include <vector>

/// Names `topoBefore` or `topoAfter`.
using TopoSamples = std::vector<float> SlabPiece::*;

/// Fills the pieces' relief samples from maps, images and ramps. Unlike the slab's other maps, these are sampled at the
/// surface's own parameters, not at parameters scaled to run from 0 to 1.
class TopoSampler {
public:
    TopoSampler(SlabPieces& pieces, const Surface& surface, const SlabGrid& grid);

    /// For the upper or the lower layer. A source that fails is reported and switched off.
    void sampleTopoFaces(TopoSource& source, FaceKind layer, TopoSamples samples) const;

    /// For the inner or the outer walls, which have maps only. Tells whether the samples were replaced.
    bool sampleTopoSides(TopoSource& source, FaceKind layer, TopoSamples samples) const;

    /// Adds the layer's ramp to the samples of its walls, if it is to be sampled.
    void addTopoRamp(const TopoLayer& settings, FaceKind layer, TopoSamples samples) const;

private:
    std::optional<std::vector<float>> facesFromMap(TopoSource& source) const;
    std::optional<std::vector<float>> facesFromFile(TopoSource& source) const;

    SlabPieces& m_pieces;
    const Surface& m_surface;
    const SlabGrid& m_grid;
};
