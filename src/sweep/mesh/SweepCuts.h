#pragma once

#include "sweep/SweepSettings.h"
#include "sweep/mesh/SweepPiece.h"

#include <vector>

class ShuffledRandom;

/// The ways to divide a rail's sections into pieces. Each covers every section once, from the start of the rail.
namespace SweepCuts {

/// Pieces whose lengths are drawn between the two random-cut bounds.
std::vector<SweepSectionRun> randomCuts(const SweepCutSettings& settings, int sectionCount, ShuffledRandom& random);

/// The last section before each of the three cuts, which are counted from the far end of the rail.
/// A cut that reaches the start of the rail is -1, and ends the list.
std::vector<int> triCutPositions(const SweepCutSettings& settings, int sectionCount);

/// Pieces that end after the given sections. These may come in any order, repeat or lie off the rail.
std::vector<SweepSectionRun> arrayCuts(std::vector<int> positions, int sectionCount);

/// Up to three pieces of given lengths at the far end of the rail, and the rest in one.
std::vector<SweepSectionRun> triCuts(const SweepCutSettings& settings, int sectionCount);

} // namespace SweepCuts
