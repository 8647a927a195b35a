#pragma once

#include "sweep/SweepSettings.h"
#include "sweep/mesh/SweepProfile.h"
#include "sweep/mesh/SweepRings.h"
#include "sweep/mesh/SweepSectionRun.h"
#include "sweep/mesh/SweepTexture.h"
#include "sweep/mesh/SweepVertices.h"

#include <span>

/// Completes the rings with a jagged crack line between every two pieces, and with the caps' centres and UVs.
/// Each crack has a seed of its own, so it keeps its shape from frame to frame and only moves with the rings.
SweepVertices buildCrackVertices(const SweepRings& rings, const SweepProfile& profile, const SweepTexture& texture,
                                 std::span<const SweepSectionRun> pieces, const SweepSettings& settings);
