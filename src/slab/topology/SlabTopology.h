#pragma once

#include "slab/SlabLayers.h"
#include "slab/SlabPiece.h"
#include "slab/topology/TopoLayer.h"
#include "slab/topology/TopoSampler.h"

/// Works out the relief of the pieces: each vertex's `displacement`, by the topology layer of the faces it lies on.
class SlabTopology {
public:
    SlabTopology(SlabPieces& pieces, TopoLayers& topology, const SlabLayers& layers, const SlabGrid& grid);

    /// At a rebuild: gives each vertex its layer and samples every source. The pieces have no relief arrays while
    /// no layer has a source or relief.
    void loadTopology();

    /// In every frame step: samples the animated sources again and blends.
    void updateTopology();

private:
    bool hasSources() const;
    bool hasRelief() const;
    void makeReliefArrays();
    void loadFaces(FaceKind kind);
    void loadWalls(FaceKind kind);
    void resampleIfAnimated(FaceKind kind, TopoSource& source, TopoSamples samples);
    void blend(FaceKind kind);

    SlabPieces& m_pieces;
    TopoLayers& m_topology;
    const SlabLayers& m_layers;
    TopoSampler m_sampler;
};
