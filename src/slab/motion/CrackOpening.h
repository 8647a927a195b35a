#pragma once

#include "slab/RockSettings.h"
#include "slab/SlabLayers.h"
#include "slab/SlabPiece.h"

/// Opens the borders of pieces where the cracks layer has moved away from the source surface: the walls there show,
/// the vertices come unwelded, and the piece's rest shape draws back from its outline. The gap is worked out afresh
/// in every frame from the parameters as built, so it follows the layer and does not add up.
class CrackOpening {
public:
    /// The cracks layer must be present.
    CrackOpening(const RockSettings& settings, const SlabLayers& layers, const SlabRange& range);

    /// Returns the outline points that have cracked for the first time.
    std::vector<int> open(SlabPiece& piece) const;

private:
    /// How far an outline point draws back in parameter space, in each layer.
    struct Retreat {
        SlabUV upper;
        SlabUV lower;
    };

    std::vector<int> openCracks(SlabPiece& piece) const;
    std::vector<int> openQuadCracks(SlabPiece& piece) const;
    Retreat retreatOf(SlabUV previous, SlabUV at, SlabUV next, double delta) const;
    void dragVertex(SlabPiece& piece, int vertex, const std::vector<Retreat>& retreats) const;
    void moveVertex(SlabPiece& piece, int vertex, SlabUV upper, SlabUV lower) const;

    const RockSettings& m_settings;
    const SlabLayers& m_layers;
    const SlabRange& m_range;
};
