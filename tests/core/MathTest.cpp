/*
 * Pins the conventions of the vector, point and matrix types, their Maya views and conversions,
 * and the random sequence. Matrices act on row vectors, with the translation in the last row, and
 * most expectations on products and conversions follow from that. Results are mainly compared
 * exactly, so the inputs are chosen to come out even in float.
 */
#include "core/math/Conversions.h"
#include "core/math/MayaAdapters.h"
#include "core/math/ShuffledRandom.h"

#include <gtest/gtest.h>

#include <climits>
#include <type_traits>

namespace {

using Vector = Vo::VoVector<float>;
using Point = Vo::VoPoint<float>;
using Matrix = Vo::VoMatrix<float>;

// Four floats each, and sixteen for the matrix, with no padding or extra members.
static_assert(sizeof(Vector) == 16 && sizeof(Point) == 16 && sizeof(Matrix) == 64);
static_assert(std::is_trivially_copyable_v<Vector> && std::is_trivially_copyable_v<Matrix>);

// Fills row by row, from at most 16 numbers. Elements not given keep their identity values, so
// twelve numbers leave the last row as 0, 0, 0, 1.
Matrix matrixOf(std::initializer_list<float> elements)
{
    Matrix matrix;
    for (int i = 0; const float element : elements) {
        matrix(i / 4, i % 4) = element;
        ++i;
    }
    return matrix;
}

TEST(VoVector, ArithmeticPassesTheLeftWThrough)
{
    const Vector v(1, 2, 3, 7);
    EXPECT_EQ(v * 2, Vector(2, 4, 6, 7));
    EXPECT_EQ(v / 2, Vector(0.5, 1, 1.5, 7));
    EXPECT_EQ(v - Vector(1, 1, 1, 9), Vector(0, 1, 2, 7));
    EXPECT_EQ(v + Vector(1, 1, 1, 9), Vector(2, 3, 4, 7));
    // Unlike the operators above, the cross product sets w to 0, and length() leaves w out: 4 + 9
    // + 36 = 49 gives 7.
    EXPECT_EQ(v.cross({4, 5, 6, 9}), Vector(-3, 6, -3, 0));
    EXPECT_EQ(Vector(2, 3, 6, 9).length(), 7);
}

TEST(VoVector, DividesOutThePointsWUnlessItIsZero)
{
    EXPECT_EQ(Vector(Point(2, 4, 6, 2)), Vector(1, 2, 3, 0));
    EXPECT_EQ(Vector(Point(2, 4, 6, -1)), Vector(-2, -4, -6, 0));
    // A w of 0 cannot be divided by, so the coordinates pass unchanged.
    EXPECT_EQ(Vector(Point(2, 4, 6, 0)), Vector(2, 4, 6, 0));
    EXPECT_EQ(Point(Vector(4, 5, 6, 9)), Point(4, 5, 6, 1));
}

TEST(VoMatrix, AppliesTheLeftFactorFirst)
{
    Matrix move;
    move.setTranslation({1, 2, 3});
    const Matrix scale = matrixOf({2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0});
    // The move comes first and is then doubled, (1, 2, 3) to (2, 4, 6); in the other order the
    // scale does not touch it.
    EXPECT_EQ((move * scale).translation(), Vector(2, 4, 6));
    EXPECT_EQ((scale * move).translation(), Vector(1, 2, 3));
}

TEST(VoMatrix, InvertsInPlaceUnlessSingular)
{
    const Matrix full = matrixOf({1, 2, 0, 1, 3, 7, 1, 2, 0, 2, 3, 1, 2, 4, 1, 6});
    Matrix inverse = full;
    const Matrix product = inverse.inverse() * full;
    // The comparison is 1 on the diagonal and 0 elsewhere, which is the identity matrix.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(product(i / 4, i % 4), i / 4 == i % 4, 1e-5);

    // Its determinant is about 1e-9, small enough to count as singular, so the matrix comes back
    // unchanged.
    const Matrix tiny = matrixOf({0.001f, 0, 0, 0, 0, 0.001f, 0, 0, 0, 0, 0.001f, 0});
    EXPECT_EQ(Matrix(tiny).inverse(), tiny);
}

TEST(MayaAdapters, ViewsReadAndWriteTheMayaValue)
{
    MFloatVector vector(1, 2, 3);
    Vo::Maya::VoMVectorAdapter<float, MFloatVector> vectorView(&vector);
    EXPECT_EQ(vectorView * 2, Vector(2, 4, 6, 0));
    vectorView = Vector(4, 5, 6, 9);
    EXPECT_EQ(vector, MFloatVector(4, 5, 6));
    // The Maya vector has no w, so the view keeps the 9 itself; index 7 reads x.
    EXPECT_EQ(vectorView[3], 9);
    EXPECT_EQ(vectorView[7], 4);

    MFloatPoint point(2, 4, 6, 2);
    Vo::Maya::VoMPointAdapter<float, MFloatPoint> pointView(&point);
    EXPECT_EQ(Vector(pointView), Vector(1, 2, 3));
    pointView.w() = 5;
    EXPECT_EQ(point.w, 5);

    MFloatMatrix matrix;
    Vo::Maya::VoMMatrixAdapter<float, MFloatMatrix>(&matrix).setTranslation({5, 6, 7});
    EXPECT_EQ(matrix(3, 1), 6);
}

TEST(MayaAdapters, ConversionsKeepTheRowConvention)
{
    const Matrix pose = matrixOf({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1});
    // The turn takes (1, 2, 3) to (-2, 1, 3), and adding 5, 6, 7 gives (3, 7, 10). A transposed
    // conversion would fail here.
    const MPoint moved = Vo::Maya::toMaya(Point(1, 2, 3)) * Vo::Maya::toMaya(pose);
    EXPECT_EQ(Vo::Maya::toVo(moved), Point(3, 7, 10));
    EXPECT_EQ(Vo::Maya::toVo(Vo::Maya::toMaya(pose)), pose);
    EXPECT_EQ(Vo::Maya::toVo(Vo::Maya::toMaya(Vector(1, 2, 3, 9))), Vector(1, 2, 3));
}

TEST(Conversions, TruncationIsDefinedForEveryValue)
{
    EXPECT_EQ(truncateToInt(-2.9), -2);
    // A plain cast is undefined for values out of range and for NaN, so these clamp to the nearest
    // limit or give 0.
    EXPECT_EQ(truncateToInt(1e30), INT_MAX);
    EXPECT_EQ(truncateToInt(-INFINITY), INT_MIN);
    EXPECT_EQ(truncateToInt(NAN), 0);
}

float fraction(int numerator)
{
    // Both numbers are exact as floats, so the quotient is rounded just once and can be compared
    // for equality.
    return float(numerator) / 714025.0f;
}

// The numerators were worked out from the recurrence with arbitrary-precision integers.
TEST(ShuffledRandom, GivesTheExactSequenceOfEachSeed)
{
    constexpr struct {
        int seed, first, second, tenThousandth;
    } cases[] = {{7, 343738, 261419, 195014},       {0, 343002, 36252, 325444},        {-5, 71233, 186549, 112846},
                 {-200000, 269098, 474969, 440360}, {INT_MAX, 689824, 605561, 331576}, {7, 343738, 261419, 195014}};
    // One generator serves all cases, and seed 7 comes both first and last, so seeding must clear
    // everything earlier draws left behind.
    ShuffledRandom random;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        EXPECT_EQ(random.seed(c.seed), fraction(c.first));
        EXPECT_EQ(random.next(), fraction(c.second));
        // seed() gives draw 1 and next() draw 2; the loop discards 3 to 9999, leaving the
        // ten-thousandth for the check.
        for (int draw = 3; draw < 10000; ++draw)
            random.next();
        EXPECT_EQ(random.next(), fraction(c.tenThousandth));
    }
}

TEST(ShuffledRandom, SeedsItselfWithThree)
{
    // Not seeded on purpose: the numbers come from the state it is constructed with.
    ShuffledRandom random;
    for (const int numerator : {389582, 501279, 225413, 408906, 215806})
        EXPECT_EQ(random.next(), fraction(numerator));
}

} // namespace
