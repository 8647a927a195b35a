/*
 * Checks the arrays, bit set, fingerprint, slot pool, hash map and sorts at their edges: empty
 * input, indices past the end, growth and equal keys. The array tests share checkEditing(), which
 * puts each kind of array through the same edits, and compare contents through valuesOf(). Several
 * expectations pin exact layouts or orders, so a change inside a container can fail here even if
 * its contents are still right.
 */
#include "support/Values.h"

#include "core/Effect.h"
#include "core/containers/Fingerprint.h"
#include "core/containers/IntHashMap.h"
#include "core/containers/MayaArrays.h"
#include "core/containers/VoArray.h"

#include <maya/MFloatArray.h>
#include <maya/MFloatPointArray.h>
#include <maya/MIntArray.h>

#include <limits>

#include <gtest/gtest.h>

namespace {

using Ints = std::vector<int>;
using IntView = Vo::Maya::VoMAtomicArrayAdapter<int, MIntArray>;

// Needs an empty array and leaves {20} in it, which the caller can look for in borrowed storage.
// The forwarding reference takes temporaries as well as named arrays.
template <class Array>
void checkEditing(Array&& array)
{
    // Removing from an empty array must do nothing.
    array.removeFirst();
    array.removeLast();
    EXPECT_TRUE(array.isEmpty());

    array = Vo::VoArray<int>{1, 2};
    array.prepend(0);
    // Index 3 equals the length here, so this appends the 4; the next insert at 3 pushes it back
    // and gives 0, 1, 2, 3, 4.
    array.insert(3, 4);
    array.insert(3, 3);
    array.pushBack(5);
    array[2] = 20;
    EXPECT_EQ(valuesOf(array), (Ints{0, 1, 20, 3, 4, 5}));

    array.remove(1);
    array.removeFirst();
    array.removeLast();
    EXPECT_EQ(valuesOf(array), (Ints{20, 3, 4}));
    array.setLength(1);
    EXPECT_EQ(valuesOf(array), Ints{20});
}

TEST(Arrays, EveryKindEditsAlike)
{
    MIntArray borrowed;
    checkEditing(Vo::VoArray<int>());
    checkEditing(Vo::Maya::VoMAtomicArray<int, MIntArray>());
    checkEditing(IntView(&borrowed));
    // The edits made through the view must have landed in the Maya array itself.
    EXPECT_EQ(valuesOf(borrowed), Ints{20});
}

TEST(Arrays, AViewOfNothingStaysEmptyAndEmptiesWhatItIsAssignedTo)
{
    Vo::VoArray<int> stored{1, 2, 3};
    // With no Maya array behind it, the view drops the assignment and the new length, and still
    // counts as empty when it is copied from.
    IntView absent;
    absent = stored;
    absent.setLength(4);
    stored = absent;
    EXPECT_TRUE(stored.isEmpty());
}

TEST(Arrays, PointsKeepTheirWOnTheWayToMayaAndBack)
{
    Vo::VoArray<Vo::VoPoint<float>> points{{1, 2, 3, 4}};
    // The added point starts as 0, 0, 0 with w 1, which is why the last line expects {0, 8, 0, 1}
    // after only y is set.
    points.setLength(2);
    Vo::Maya::VoMArray<float, MFloatPoint, MFloatPointArray> maya;
    maya = points;
    EXPECT_EQ(maya.value[0].w, 4);
    maya[1].y() = 8;
    points = maya;
    EXPECT_EQ(points, (Vo::VoArray<Vo::VoPoint<float>>{{1, 2, 3, 4}, {0, 8, 0, 1}}));
}

TEST(BitSet, KeepsTheRecordedByteLayoutAndIgnoresBitsBeyondTheEnd)
{
    BitSet bits(16);
    for (const unsigned index : {0, 2, 3, 9, 16})
        bits.set(index, true);
    bits.set(2, false);
    // Bit i sits in byte i / 8, lowest bit first: 0 and 3 give 0b1001, and 9 gives 0b10 in the
    // second byte. Bit 16 is past the end, so the third byte stays 0.
    EXPECT_EQ(Ints(bits.bytes().begin(), bits.bytes().end()), (Ints{0b1001, 0b10, 0}));
    bits.fill(true);
    EXPECT_FALSE(bits.test(16));
}

TEST(BitSet, SearchWrapsAndGrowthAddsClearBits)
{
    EXPECT_EQ(BitSet(0).findNext(0, false), -1);
    BitSet bits(10);
    bits.fill(true);
    EXPECT_EQ(bits.findNext(3, false), -1);
    bits.set(2, false);
    // Only bit 2 is clear, so the search runs from 5 to 9, wraps to the start and stops at 2.
    EXPECT_EQ(bits.findNext(5, false), 2);
    EXPECT_EQ(bits.findNext(20, true), 0);

    bits.grow(30);
    EXPECT_TRUE(bits.test(9));
    EXPECT_EQ(bits.findNext(10, true), 0);
}

/// Of arrays given one after the other.
Fingerprint fingerprintOf(const std::vector<std::vector<float>>& arrays)
{
    Fingerprint print;
    for (const std::vector<float>& numbers : arrays) {
        MFloatArray array;
        for (const float number : numbers)
            array.append(number);
        // One call for each array, so the fingerprint can tell {1, 2}, {3} from {1}, {2, 3}.
        print.addArray(array);
    }
    return print;
}

TEST(Fingerprint, MatchesExactlyWhereEveryNumberComparesEqual)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::vector<std::vector<float>> a, b;
        bool isEqual;
    };
    // Equality follows float comparison, not bits: 0 matches -0, while a NaN does not even match
    // itself.
    const Case cases[] = {
        {{{1, 2}}, {{1, 2}}, true},
        {{{}}, {{}}, true},
        {{{0, 1}}, {{-0.0f, 1}}, true},
        {{{1, 2}}, {{2, 1}}, false},
        {{{1, 2}, {3}}, {{1}, {2, 3}}, false},
        {{{1, 2}}, {{1, 2, 0}}, false},
        {{{nan}}, {{nan}}, false},
        {{{1}}, {{1 + std::numeric_limits<float>::epsilon()}}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fingerprintOf(c.a) == fingerprintOf(c.b), c.isEqual) << &c - cases;

    const auto pointPrint = [](float w) {
        Fingerprint print;
        print.addTriples(MFloatPointArray(1, MFloatPoint(1, 2, 3, w)));
        return print;
    };
    EXPECT_TRUE(pointPrint(1) == pointPrint(1));
    EXPECT_FALSE(pointPrint(1) == pointPrint(2)) << "w counts, as points compare it";
    EXPECT_FALSE(Fingerprint::unique() == Fingerprint::unique());
}

TEST(SlotPool, GrowsToFitOrByABatch)
{
    SlotPool<int> pool(3);
    pool.acquire(4) = 40;
    pool.acquire(4);
    // Slot 4 needs a capacity of 5, and acquiring it twice counts once.
    EXPECT_EQ(pool.capacity(), 5u);
    EXPECT_EQ(pool.usedCount(), 1u);
    // Slot 4 is taken, so the free slots run 0 to 3 and then 5, one past the end. Acquiring 5 adds
    // a batch of 100 slots, giving 105, and the 40 in slot 4 must survive that.
    for (const unsigned expected : {0, 1, 2, 3, 5}) {
        EXPECT_EQ(pool.nextFree(), expected);
        pool.acquire(expected);
    }
    EXPECT_EQ(pool.capacity(), 105u);
    EXPECT_EQ(*pool.at(4), 40);
    EXPECT_EQ(pool.at(105), nullptr);
}

TEST(IntHashMap, KeepsTheFirstValueThroughGrowthAndRefilling)
{
    IntHashMap map(30, 100);
    // The second round stores different values under the same keys, so anything left over from
    // before clear() would show.
    for (const int offset : {1, 2}) {
        for (int i = -10; i < 20000; ++i) {
            map.insert(i * 30, i + 10 * offset);
            // A second insert under a key must leave the first value in place.
            map.insert(i * 30, 0);
        }
        for (int i = -10; i < 20000; ++i) {
            ASSERT_EQ(map.find(i * 30), i + 10 * offset);
            ASSERT_EQ(map.find(i * 30 + 1), IntHashMap::absent);
        }
        map.clear();
        EXPECT_EQ(map.find(60), IntHashMap::absent);
    }
}

TEST(Sort, TouchesOnlyItsRangeWhichMayBeEmpty)
{
    MIntArray values;
    // Both bounds are inclusive, so 0 to -1 is the empty range.
    Effect::sortInts(values, 0, -1);
    values = arrayOf<MIntArray>({9, 5, 3, 5, -1, 4, 0});
    Effect::sortInts(values, 1, 5);
    EXPECT_EQ(valuesOf(values), (Ints{9, -1, 3, 4, 5, 5, 0}));
}

TEST(Sort, LeavesEqualKeysInTheOrderThatOutlinesRelyOn)
{
    const auto order = [](bool ascending) {
        auto keys = arrayOf<MDoubleArray>({2, 1, 2, 3, 1, 2, 3, 1});
        auto companions = arrayOf<MIntArray>({0, 1, 2, 3, 4, 5, 6, 7});
        Effect::sortByValue(ascending, keys, companions, 0, 7);
        return valuesOf(companions);
    };
    // The companions are the original positions, so they show how ties fall: the 1s at 1, 4 and 7
    // come out as 4, 7, 1. A stable sort would give 1, 4, 7 and fail here.
    EXPECT_EQ(order(true), (Ints{4, 7, 1, 5, 0, 2, 6, 3}));
    EXPECT_EQ(order(false), (Ints{3, 6, 0, 5, 2, 7, 1, 4}));
}

} // namespace
