/*
 * Maps each parameter linearly from the slab's range onto the placement's length and offset,
 * working from its own copies of both, so later changes to either go unseen.
 */
#pragma once

#include "slab/RockSettings.h"
#include "slab/SlabGrid.h"

/// Turns surface parameters into texture coordinates, in the single precision in which Maya stores them.
class SlabTexture {
public:
    SlabTexture(const SlabRange& range, const SlabTexturePlacement& placement)
        : m_uStart(static_cast<float>(range.uStart)), m_uLen(static_cast<float>(range.uLen())),
          m_vStart(static_cast<float>(range.vStart)), m_vLen(static_cast<float>(range.vLen())), m_placement(placement)
    {
    }

    // The range's length must not be 0. With start 2, length 4, uLength 0.5 and uOffset 0.25, a u
    // of 3 gives 0.375.
    float placeU(float u) const { return (u - m_uStart) / m_uLen * m_placement.uLength + m_placement.uOffset; }
    float placeV(float v) const { return (v - m_vStart) / m_vLen * m_placement.vLength + m_placement.vOffset; }

private:
    float m_uStart = 0;
    float m_uLen = 1;
    float m_vStart = 0;
    float m_vLen = 1;
    SlabTexturePlacement m_placement;
};
