#pragma once

#include "slab/RockSettings.h"
#include "slab/SlabLayers.h"
#include "slab/SlabPiece.h"

#include <vector>

/// Marks the parts of a slab that a map or an image picks out. Bright areas make the pieces whose centres they cover
/// rigid, sticky or ready for release; dark areas let outline points crack. A source that fails is reported, marks
/// nothing and has its option changed, so that it is not tried again before the next rebuild.
class SlabRegions {
public:
    SlabRegions(SlabPieces& pieces, const Surface& source, const SlabRange& range);

    void sampleRigidMap(SlabRegionSource& region) const;
    void sampleStickyMap(SlabRegionSource& region) const;
    void sampleReleaseMap(SlabRegionSource& region) const;
    void sampleCracksMap(SlabRegionSource& region) const;

    struct Kind;

private:
    void flagPieces(SlabRegionSource& region, const Kind& kind, bool SlabPiece::*flag) const;
    std::vector<float> sample(SlabRegionSource& region, const Kind& kind, const std::vector<SlabUV>& places) const;
    std::vector<float> sampleMap(SlabRegionSource& region, const Kind& kind, const std::vector<SlabUV>& places) const;
    std::vector<float> sampleFile(SlabRegionSource& region, const Kind& kind, const std::vector<SlabUV>& places) const;

    SlabPieces& m_pieces;
    const Surface& m_source;
    const SlabRange& m_range;
};
