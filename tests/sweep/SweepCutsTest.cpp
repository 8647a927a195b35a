/*
 * Checks how a row of sections is cut into consecutive runs: at random lengths, at positions
 * counted from the far end, or at a given list of positions. Most expectations compare run
 * lengths, which `lengthsOf` derives while checking that the runs join.
 */
#include "sweep/mesh/SweepCuts.h"
#include "core/math/ShuffledRandom.h"

#include <gmock/gmock.h>

#include <climits>

using testing::ElementsAre;

namespace {

// Both ends of a run are included, so a run from 4 to 7 has length 4 and the next must start at 8.
std::vector<int> lengthsOf(const std::vector<SweepSectionRun>& runs)
{
    std::vector<int> lengths;
    int next = 0;
    for (const SweepSectionRun& run : runs) {
        EXPECT_EQ(run.first, next);
        lengths.push_back(run.last - run.first + 1);
        next = run.last + 1;
    }
    return lengths;
}

std::vector<int> randomLengths(int min, int max, int sectionCount)
{
    SweepCutSettings settings;
    settings.minRandomCut = min;
    settings.maxRandomCut = max;
    ShuffledRandom random;
    random.seed(7);
    return lengthsOf(SweepCuts::randomCuts(settings, sectionCount, random));
}

} // namespace

// Seed 7 goes on with 0.366, 0.940, 0.109 and 0.291.
TEST(SweepCuts, RandomLengthsFollowTheSeed)
{
    // The lengths fit min + trunc(r * (max - min + 1)), as in 1 + trunc(0.366 * 5) = 2, even with
    // the limits reversed. The last run is cut to what is left.
    EXPECT_THAT(randomLengths(1, 5, 10), ElementsAre(2, 5, 1, 2));
    EXPECT_THAT(randomLengths(3, 3, 10), ElementsAre(3, 3, 3, 1));
    EXPECT_THAT(randomLengths(5, 3, 12), ElementsAre(5, 5, 2));
    EXPECT_THAT(randomLengths(5, 1, 17), ElementsAre(4, 3, 5, 5));
}

TEST(SweepCuts, TriCutsCountFromTheFarEnd)
{
    SweepCutSettings settings;
    EXPECT_THAT(SweepCuts::triCutPositions(settings, 20), ElementsAre(17, 15, 13));
    EXPECT_THAT(lengthsOf(SweepCuts::triCuts(settings, 20)), ElementsAre(14, 2, 2, 2));
    // Steps of 2 down from 2 give 0 and then -2, which is held at -1 and ends no run.
    EXPECT_THAT(SweepCuts::triCutPositions(settings, 5), ElementsAre(2, 0, -1));
    EXPECT_THAT(lengthsOf(SweepCuts::triCuts(settings, 5)), ElementsAre(1, 2, 2));

    settings.firstCut = 25;
    EXPECT_THAT(SweepCuts::triCutPositions(settings, 20), ElementsAre(-1));
    EXPECT_THAT(lengthsOf(SweepCuts::triCuts(settings, 20)), ElementsAre(20));
}

TEST(SweepCuts, ArrayCutsTakeAnyList)
{
    EXPECT_THAT(lengthsOf(SweepCuts::arrayCuts({7, -2, 3, 3}, 10)), ElementsAre(4, 4, 2));
    EXPECT_THAT(lengthsOf(SweepCuts::arrayCuts({}, 10)), ElementsAre(10));
    // The cut at 0 ends a run of one section. 9 is the last section anyway, and the other values
    // lie outside the row.
    EXPECT_THAT(lengthsOf(SweepCuts::arrayCuts({INT_MAX, 9, 0, 25, INT_MIN}, 10)), ElementsAre(1, 9));
}
