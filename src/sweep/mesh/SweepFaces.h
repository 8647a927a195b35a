#pragma once

#include "sweep/SweepSettings.h"
#include "sweep/mesh/SweepPiece.h"
#include "sweep/mesh/SweepProfile.h"
#include "sweep/mesh/SweepVertices.h"

#include <span>
#include <vector>

/// Makes a piece of each run of sections: the skin between its rings and out to its crack lines, then its bottom cap
/// and its top cap. All faces point out of the piece when the profile runs counter-clockwise.
std::vector<SweepPiece> buildPieceFaces(std::span<const SweepSectionRun> runs, const SweepVertices& vertices,
                                        const SweepProfile& profile, const SweepCapSettings& caps);
