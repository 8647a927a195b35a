#pragma once

#include "slab/RockSettings.h"
#include "slab/SlabLayers.h"
#include "slab/SlabPiece.h"
#include "slab/outline/FlatLayer.h"
#include "slab/pattern/SlabCells.h"
#include "slab/solid/LayerOffset.h"

/// Cuts the slab along the borders between the numbered cells into solid pieces.
SlabPieces buildPieces(const SlabCells& cells, const RockSettings& settings, const SlabLayers& layers);

/// For each upper-layer vertex, the outline points between which an opening crack drags it along. A vertex on the
/// outline is bounded by its own outline point on all four sides.
std::vector<SlabOutlineBounds> findOutlineBounds(const SlabPiece& piece);

/// Raises the rest geometry of one piece after another from their outlines, on the deform layer as it now lies.
class SlabSolidBuilder {
public:
    SlabSolidBuilder(const RockSettings& settings, const SlabLayers& layers, const SlabGrid& grid);

    /// The piece is `dead` when its outline encloses nothing or cannot be filled with faces.
    SlabPiece buildPiece(const PieceOutline& outline, SlabUV uvCenter);

private:
    void addLayerVertices(SlabPiece& piece, const FlatLayer& layer) const;
    void addLayerFaces(SlabPiece& piece, const FlatLayer& layer) const;
    void addWalls(SlabPiece& piece) const;
    void measure(SlabPiece& piece) const;

    const RockSettings& m_settings;
    const SlabLayers& m_layers;
    const SlabGrid& m_grid;
    bool m_quads = false;
    LayerOffsets m_offsets;
    std::vector<double> m_profile;
    int m_faceCounter = 0;
};
