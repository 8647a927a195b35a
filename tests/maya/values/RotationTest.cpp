/*
 * Checks Euler angles, quaternions and transformation matrices against matrices built by hand.
 * turnAbout() makes a turn about one axis, turnXYZ() chains three of them, and compose() adds
 * scale and translation; the tests compare the Maya classes with these products. Vectors are rows
 * throughout, so the leftmost factor of a product acts first. Where several angle triples describe
 * the same rotation, the tests compare matrices or pick angles that make the triple unique.
 */
#include "support/SceneTest.h"

#include <maya/MTransformationMatrix.h>

#include <numbers>

namespace {

using std::numbers::pi;
using support::isNear;

/// The right-handed turn about one world axis, for row vectors.
MMatrix turnAbout(unsigned int axis, double angle)
{
    // The other two axes in cyclic order, which keeps the turn right-handed: for axis 2 they are 0
    // and 1, so x turns towards y; for axis 1 they are 2 and 0, so z turns towards x.
    const unsigned int a = (axis + 1) % 3;
    const unsigned int b = (axis + 2) % 3;
    MMatrix matrix;
    matrix[a][a] = matrix[b][b] = std::cos(angle);
    matrix[a][b] = std::sin(angle);
    matrix[b][a] = -std::sin(angle);
    return matrix;
}

MMatrix turnXYZ(const MVector& angles)
{
    return turnAbout(0, angles.x) * turnAbout(1, angles.y) * turnAbout(2, angles.z);
}

MMatrix compose(const MVector& scale, const MVector& angles, const MVector& translation = {})
{
    MMatrix matrix;
    for (unsigned int axis = 0; axis < 3; ++axis)
        matrix[axis][axis] = scale[axis];
    // Scale stands on the left and so acts before the rotation. The translation is written into
    // the bottom row afterwards, so neither of them changes it.
    matrix *= turnXYZ(angles);
    translation.get(matrix[3]);
    return matrix;
}

// The y angle, the middle one in XYZ order, stays within a quarter turn, so decomposing can give
// back this very triple. The z angle may exceed it because it is an outer one.
const MVector Angles(0.3, -0.7, 2.1);

TEST(EulerRotation, EveryOrderTurnsAboutItsAxesFirstToLast)
{
    const std::pair<MEulerRotation::RotationOrder, const char*> orders[] = {
        {MEulerRotation::kXYZ, "xyz"}, {MEulerRotation::kYZX, "yzx"}, {MEulerRotation::kZXY, "zxy"},
        {MEulerRotation::kXZY, "xzy"}, {MEulerRotation::kYXZ, "yxz"}, {MEulerRotation::kZYX, "zyx"}};
    for (const auto& [order, axes] : orders) {
        SCOPED_TRACE(axes);
        const MEulerRotation rotation(0.3, -0.7, 1.1, order);
        MMatrix expected;
        // The angles are stored by axis and not by position in the order: for "zxy" the turn of
        // 1.1 about z comes first, then 0.3 about x, then -0.7 about y.
        for (const char axis : std::string_view(axes))
            expected *= turnAbout(axis - 'x', rotation[axis - 'x']);

        EXPECT_TRUE(rotation.asMatrix().isEquivalent(expected));
        EXPECT_TRUE(rotation.asQuaternion().asMatrix().isEquivalent(expected));
        EXPECT_TRUE(rotation.alternateSolution().asMatrix().isEquivalent(expected));
        // Each of the three angles is below pi / 2 in size, so whichever is in the middle, the
        // triple is the one with its middle angle within a quarter turn.
        EXPECT_TRUE(MEulerRotation::decompose(expected, order).isEquivalent(rotation));
    }
}

TEST(EulerRotation, DecompositionSurvivesGimbalLock)
{
    for (const double y : {pi / 2, -pi / 2}) {
        const MMatrix locked = turnXYZ({0.4, y, 1.0});
        // With y at a quarter turn, x and z turn about the same line and just their sum or
        // difference is fixed. The angles may therefore differ from the input, and the matrices
        // are compared instead.
        EXPECT_TRUE(MEulerRotation::decompose(locked, MEulerRotation::kXYZ).asMatrix().isEquivalent(locked));
    }
}

TEST(EulerRotation, ProductsApplyTheLeftSideFirst)
{
    const MQuaternion second(0.9, MVector::yAxis);
    const MMatrix expected = turnXYZ(Angles) * turnAbout(1, 0.9);
    EXPECT_TRUE((MEulerRotation(Angles) * second).asMatrix().isEquivalent(expected));
    EXPECT_TRUE((MEulerRotation(Angles).asQuaternion() * second).asMatrix().isEquivalent(expected));
}

TEST(EulerRotation, ClosestSolutionWeighsWholeTurnsAndTheOtherTriple)
{
    const MEulerRotation rotation(0.1, 0.2, 0.3);
    // Whole turns are chosen per angle: 0.1 + 4 pi is about 12.67, the nearest to 12, and 0.3 - 2
    // pi is about -5.98, the nearest to -6.
    EXPECT_TRUE(isNear(rotation.closestSolution({12, 0, -6}).asVector(), {0.1 + 4 * pi, 0.2, 0.3 - 2 * pi}));
    // The other triple for the same rotation, about (3.24, 2.94, -2.84), is much closer to the
    // target than any whole turns added to (0.1, 0.2, 0.3).
    EXPECT_TRUE(isNear(rotation.closestSolution({3, 3, -3}).asVector(), {0.1 + pi, pi - 0.2, 0.3 - pi}));
}

TEST(Quaternion, TurnsOneVectorTowardsAnotherByAnyShare)
{
    for (const double factor : {1.0, 0.5, -1.0, 3.0}) {
        // The vectors are 45 degrees apart and of very different lengths, which must not matter. A
        // factor of -1 turns the opposite way and 3 overshoots to 135 degrees.
        const MQuaternion turn({5, 0, 0}, {0.01, 0.01, 0}, factor);
        const MVector expected(std::cos(factor * pi / 4), std::sin(factor * pi / 4), 0);
        EXPECT_TRUE(isNear(MVector::xAxis.rotateBy(turn), expected, 1e-12)) << factor;
        EXPECT_TRUE(isNear(MVector::xAxis * turn.asMatrix(), expected, 1e-12)) << factor;
    }
}

TEST(Quaternion, PairsWithoutAnAxisStayFinite)
{
    const MVector v(1, 2, 3);
    EXPECT_EQ(MQuaternion(v, v * 7), MQuaternion::identity);
    EXPECT_EQ(MQuaternion(MVector::zero, v), MQuaternion::identity);
    // Opposite vectors have a zero cross product, so some perpendicular axis has to be picked for
    // the half turn. The coordinate axes are tried because a fixed helper axis would itself be
    // parallel to one of them.
    for (const MVector& from : {v, MVector::xAxis, MVector::yAxis, MVector::zAxis})
        EXPECT_TRUE(isNear(from.rotateBy(MQuaternion(from, -from)), -from));
}

TEST(Quaternion, GivesBackItsAxisAndAngle)
{
    MVector axis;
    // Starts off zero to show that the angle is written even when the call reports that there is
    // no axis.
    double angle = 1;
    EXPECT_FALSE(MQuaternion().getAxisAngle(axis, angle));
    EXPECT_EQ(angle, 0);
    EXPECT_TRUE(MQuaternion(2.5, {0, 3, 4}).getAxisAngle(axis, angle));
    EXPECT_NEAR(angle, 2.5, 1e-12);
    EXPECT_TRUE(isNear(axis, {0, 0.6, 0.8}));
}

TEST(TransformationMatrix, SeparatesScaleFromRotation)
{
    const MTransformationMatrix parts(compose({2, 3, 4}, Angles, {5, 6, 7}));
    EXPECT_TRUE(isNear(parts.eulerRotation().asVector(), Angles));
    EXPECT_TRUE(parts.asScaleMatrix().isEquivalent(compose({2, 3, 4}, {})));
    EXPECT_TRUE(parts.asRotateMatrix().isEquivalent(turnXYZ(Angles)));
}

TEST(TransformationMatrix, RebuildsMirroredShearedAndFlattenedMatrices)
{
    // In order: a mirror, a shear from turning before an uneven scale, one, two and again two axes
    // flattened to zero, and a matrix with no extent at all but a translation.
    const MMatrix matrices[] = {compose({-1, 2, 3}, Angles), turnXYZ(Angles) * compose({1, 2, 3}, {1, 0, 1}, {4, 5, 6}),
                                compose({0, 2, 3}, Angles),  compose({2, 0, 0}, Angles),
                                compose({0, 0, 2}, Angles),  compose({}, Angles, {1, 2, 3})};
    for (const MMatrix& matrix : matrices) {
        const MTransformationMatrix parts(matrix);
        EXPECT_TRUE(parts.asMatrix().isEquivalent(matrix)) << &matrix - matrices;
        // A determinant of 1 means that the mirror has gone into the scale and that flattened axes
        // were replaced by perpendicular unit ones.
        EXPECT_NEAR(parts.asRotateMatrix().det3x3(), 1, 1e-12);
    }
}

TEST(TransformationMatrix, ObjectSpaceLiesBeforeScaleAndRotation)
{
    // Its x axis is the world's y, twice as long.
    MTransformationMatrix parts(compose({2, 1, 1}, {0, 0, pi / 2}, {0, 6, 0}));
    // The world offset (0, 6, 0) is three of the doubled x axes, (0, 2, 0) each.
    EXPECT_TRUE(isNear(parts.translation(MSpace::kObject), {3, 0, 0}));
    parts.addTranslation({1, 0, 0}, MSpace::kObject);
    EXPECT_TRUE(isNear(parts.translation(MSpace::kWorld), {0, 8, 0}));
    parts.setTranslation({1, 1, 0}, MSpace::kObject);
    // Object x gives (0, 2, 0) and object y gives (-1, 0, 0), which add up to (-1, 2, 0).
    EXPECT_TRUE(isNear(parts.translation(MSpace::kTransform), {-1, 2, 0}));
}

TEST(TransformationMatrix, NegatedAnglesInReverseOrderUndoARotation)
{
    const MMatrix parent = turnXYZ({1, 0.2, -0.5});
    MTransformationMatrix parts(turnXYZ(Angles) * parent);
    const double negated[] = {-Angles.x, -Angles.y, -Angles.z};
    // The inverse of X then Y then Z is -Z, -Y, -X, hence kZYX with the angles still listed by
    // axis. Object space puts the new turn on the left, where it cancels the first factor and
    // leaves the parent.
    parts.addRotation(negated, MTransformationMatrix::kZYX, MSpace::kObject);
    EXPECT_TRUE(parts.asMatrix().isEquivalent(parent));
}

} // namespace
