#pragma once

#include "slab/RockSettings.h"
#include "slab/SlabGrid.h"

/// Turns surface parameters into texture coordinates, in the single precision in which Maya stores them.
class SlabTexture {
public:
    SlabTexture(const SlabRange& range, const SlabTexturePlacement& placement)
        : uStart(static_cast<float>(range.uStart)), uLen(static_cast<float>(range.uLen())),
          vStart(static_cast<float>(range.vStart)), vLen(static_cast<float>(range.vLen())), placement(placement)
    {
    }

    float placeU(float u) const { return (u - uStart) / uLen * placement.uLength + placement.uOffset; }
    float placeV(float v) const { return (v - vStart) / vLen * placement.vLength + placement.vOffset; }

private:
    float uStart = 0;
    float uLen = 1;
    float vStart = 0;
    float vLen = 1;
    SlabTexturePlacement placement;
};
