/*
 * Pins down the small value classes: vectors, matrices, times, distances, strings and arrays. Each
 * test works on its own values with results that can be checked by hand, many of them compared
 * exactly. The interface unit for distances is the exception, being shared by the whole process.
 */
#include "support/SceneTest.h"

#include <maya/MDistance.h>
#include <maya/MFloatMatrix.h>
#include <maya/MIntArray.h>
#include <maya/MMatrix.h>
#include <maya/MQuaternion.h>
#include <maya/MString.h>
#include <maya/MTime.h>
#include <maya/MVectorArray.h>

#include <numbers>

namespace {

using std::numbers::pi;
using support::isNear;

TEST(Vector, DegenerateCasesAreExact)
{
    const MVector v(0.1, -0.7, 0.3);
    EXPECT_EQ(MVector::zero.normal(), MVector::zero);
    // Exactly 0, although rounding can push the cosine of a vector with itself off 1, where acos
    // gives a small angle or NaN.
    EXPECT_EQ(v.angle(v), 0);
    EXPECT_EQ((-MVector::one).angle(MVector::zero), 0);
    EXPECT_DOUBLE_EQ(v.angle(-v), pi);
    EXPECT_DOUBLE_EQ(MVector(2, 0, 0).angle({3, 3, 0}), pi / 4);
    // Opposite directions count as parallel.
    EXPECT_TRUE(v.isParallel(v * -3));
    EXPECT_FALSE(v.isParallel({0.1, -0.7, 0.31}));
}

TEST(Vector, TurnsAboutAnAxisCounterclockwise)
{
    EXPECT_TRUE(MVector(1, 2, 3).rotateBy(MVector::kZaxis, pi / 2).isEquivalent({-2, 1, 3}));
    EXPECT_TRUE(MVector(1, 2, 3).rotateBy(MVector::kXaxis, pi).isEquivalent({1, -2, -3}));
    EXPECT_TRUE(MFloatVector(1, 2, 3).rotateBy(MVector::kYaxis, pi / 2).isEquivalent({3, 2, -1}));
    EXPECT_TRUE(MFloatVector(1, 2, 3).rotateBy(MQuaternion(pi, MVector::zAxis)).isEquivalent({-1, -2, 3}));
}

TEST(Matrix, VectorsAreRowsAndOnlyPointsAreTranslated)
{
    const double elements[4][4] = {{0, 2, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {10, 20, 30, 1}};
    const MMatrix matrix(elements);
    EXPECT_EQ(MVector(1, 0, 0) * matrix, MVector(0, 2, 0));
    EXPECT_EQ(MPoint(1, 0, 0) * matrix, MPoint(10, 22, 30));
    // With the vector on the right, each row is multiplied by it, so the first column comes out:
    // 0, -1, 0.
    EXPECT_EQ(matrix * MVector(1, 0, 0), MVector(0, -1, 0));
    EXPECT_TRUE(isNear(MPoint(10, 22, 30) * matrix.inverse(), {1, 0, 0}));
    // A matrix of zeros has no inverse; what comes back must at least be free of infinities and
    // NaN.
    EXPECT_TRUE(std::isfinite((matrix * 0.0).inverse().det4x4()));
}

TEST(Matrix, SinglePrecisionAppliesTheLeftFactorFirstAndInverts)
{
    const float turn[4][4] = {{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    const float move[4][4] = {{2, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {5, 0, 0, 1}};
    const MFloatMatrix product = MFloatMatrix(turn) * MFloatMatrix(move);
    // The turn takes (1, 0, 0) to (0, 1, 0), then the move doubles x and adds 5, giving (5, 1, 0).
    // The other order would give (0, 7, 0).
    EXPECT_EQ(MFloatPoint(1, 0, 0) * product, MFloatPoint(5, 1, 0));
    EXPECT_LT((MFloatPoint(5, 1, 0) * product.inverse()).distanceTo({1, 0, 0}), 1e-6f);
    EXPECT_EQ(product * MFloatVector(0, 1, 0), MFloatVector(1, 0, 0));

    double copied[4][4];
    product.get(copied);
    EXPECT_EQ(MMatrix(copied)[3][0], 5);
}

TEST(Time, WholeFramesStayExactAcrossUnits)
{
    EXPECT_EQ(MTime(12, MTime::kFilm).as(MTime::kSeconds), 0.5);
    EXPECT_EQ(MTime(1, MTime::kFilm).as(MTime::kNTSCFrame), 1.25);
    // Compared as durations, 29/30 of a second against a whole one, although 29 is the larger
    // number.
    EXPECT_LT(MTime(29, MTime::kNTSCFrame), MTime(24, MTime::kFilm));
    // The difference keeps the unit of the left side: 30 frames less 24.
    EXPECT_EQ((MTime(30, MTime::kFilm) - MTime(1, MTime::kSeconds)).value(), 6);
    for (const MTime::Unit unit : {MTime::kSeconds, MTime::kPALFrame, MTime::kGames, MTime::kMilliseconds}) {
        for (int frame = -50; frame < 500; ++frame) {
            const MTime converted(MTime(frame, MTime::kFilm).as(unit), unit);
            // A frame of 1/24 second has no exact binary value in seconds, so the way back must
            // land on the whole frame and not merely near it. Negative frames are included because
            // rounding may treat them differently.
            ASSERT_EQ(converted.as(MTime::kFilm), frame);
            ASSERT_EQ(converted, MTime(frame, MTime::kFilm));
        }
    }
}

TEST(Distance, TheUiUnitConvertsToCentimetres)
{
    MDistance::setUIUnit(MDistance::kFeet);
    EXPECT_DOUBLE_EQ(MDistance::uiToInternal(2), 60.96);
    EXPECT_DOUBLE_EQ(MDistance::internalToUI(15.24), 0.5);
    // The unit is static and would otherwise stay in feet for tests that run later in this
    // process.
    MDistance::setUIUnit(MDistance::kCentimeters);
}

TEST(String, SubstringIncludesBothEndsAndKeepsWithinTheText)
{
    const MString text("abcdef");
    EXPECT_EQ(text.substring(1, 3), "bcd");
    // A negative start is taken as 0 and an end past the text as its last character; an end before
    // the start gives an empty string.
    EXPECT_EQ(text.substring(-2, 0), "a");
    EXPECT_EQ(text.substring(4, 99), "ef");
    EXPECT_EQ(text.substring(3, 2), "");
    EXPECT_EQ(MString().substring(0, 0), "");
}

TEST(Array, InsertsByValueThenIndexAndRefusesWhatIsOutOfRange)
{
    MIntArray array(2, 7);
    // Index 2 equals the length, which is allowed and appends: 7 7 1. The next two steps give 9 7
    // 7 1 and 9 7 1.
    EXPECT_TRUE(array.insert(1, 2));
    EXPECT_TRUE(array.insert(9, 0));
    EXPECT_TRUE(array.remove(1));
    // With three elements left, 3 is the last index that insert takes and 2 the last for remove.
    EXPECT_FALSE(array.insert(0, 4));
    EXPECT_FALSE(array.remove(3));
    EXPECT_EQ(itemsOf(array), (std::vector{9, 7, 1}));
}

// As the reference documents for the arrays: only the number of valid elements goes to 0.
TEST(Array, ClearingKeepsTheMemoryForWhatIsAppendedNext)
{
    MIntArray numbers(64);
    MVectorArray vectors(64);
    const int* heldNumbers = &numbers[0];
    const MVector* heldVectors = &vectors[0];
    EXPECT_TRUE(numbers.clear());
    EXPECT_TRUE(vectors.clear());
    EXPECT_EQ(numbers.length() + vectors.length(), 0u);
    // Refills to the original 64 elements and no further, so there is no reason for the storage to
    // move.
    for (int i = 0; i < 64; ++i) {
        numbers.append(i);
        vectors.append(MVector(i, 0, 0));
    }
    EXPECT_EQ(&numbers[0], heldNumbers);
    EXPECT_EQ(&vectors[0], heldVectors);
    EXPECT_EQ(numbers[63], 63);
}

TEST(Array, AnAliasWritesThroughButItsCopiesDoNot)
{
    const auto items = std::make_shared<std::vector<int>>(1, 5);
    MIntArray alias(items);
    alias.append(6);
    MIntArray copy = alias;
    MIntArray moved = std::move(alias);
    // Writes to both the copy and the array moved from the alias; neither write may reach the
    // shared vector.
    copy[0] = moved[1] = 0;
    EXPECT_EQ(*items, (std::vector{5, 6}));

    // Assigning to an alias replaces the contents of the shared vector and does not point the
    // alias elsewhere, so the result outlives the temporary.
    MIntArray{items} = MIntArray(3, 1);
    EXPECT_EQ(*items, (std::vector{1, 1, 1}));
}

} // namespace
