/*
 * Divides sections 0 to sectionCount - 1 into consecutive runs whose first and last sections both
 * belong to them. Lengths are either drawn at random or follow from a list of last sections, which
 * triCuts computes and hands to arrayCuts.
 */
#include "sweep/mesh/SweepCuts.h"

#include "core/math/ShuffledRandom.h"

#include <algorithm>

namespace SweepCuts {

std::vector<SweepSectionRun> randomCuts(const SweepCutSettings& settings, int sectionCount, ShuffledRandom& random)
{
    // Reversed bounds make this negative; the lengths then count down from the minimum, and stay above the maximum.
    const double choices = settings.maxRandomCut - settings.minRandomCut + 1;

    std::vector<SweepSectionRun> runs;
    for (int first = 0; first < sectionCount; first = runs.back().last + 1) {
        // Bounds of 2 and 4 give 3 choices, so a draw of 0.5 makes a length of 3.
        const int length = settings.minRandomCut + static_cast<int>(random.next() * choices);
        runs.push_back({first, std::min(first + length, sectionCount) - 1});
    }
    return runs;
}

std::vector<int> triCutPositions(const SweepCutSettings& settings, int sectionCount)
{
    std::vector<int> positions;
    int remaining = sectionCount;
    for (const int length : {settings.firstCut, settings.secondCut, settings.thirdCut}) {
        if (remaining == 0)
            break;
        // With 10 sections and cuts of 3, 4 and 5, the positions are 6, 2 and -1.
        remaining -= std::min(length, remaining);
        positions.push_back(remaining - 1);
    }
    return positions;
}

std::vector<SweepSectionRun> arrayCuts(std::vector<int> positions, int sectionCount)
{
    // Ends the last run at the end of the rail, wherever the given positions stop.
    positions.push_back(sectionCount - 1);
    std::ranges::sort(positions);

    std::vector<SweepSectionRun> runs;
    int first = 0;
    for (const int last : positions) {
        // Skips -1, repeats and positions off the rail; `first` moves only when a run is added, so
        // no gap arises.
        if (last >= first && last < sectionCount) {
            runs.push_back({first, last});
            first = last + 1;
        }
    }
    return runs;
}

std::vector<SweepSectionRun> triCuts(const SweepCutSettings& settings, int sectionCount)
{
    return arrayCuts(triCutPositions(settings, sectionCount), sectionCount);
}

} // namespace SweepCuts
