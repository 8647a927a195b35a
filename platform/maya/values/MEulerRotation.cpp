/*
 * Converts Euler rotations to and from matrices and quaternions through Imath, and finds other
 * angles for the same orientation. Imath stores angles by turn and MEulerRotation by axis, so
 * toEuler and decompose reorder them in opposite directions. closestSolution builds on
 * alternateSolution and closestCut to pick the angles nearest to a target.
 */
#include "values/Axes.h"
#include "values/ImathBridge.h"

#include <ImathEuler.h>

#include <numbers>

using host::fromImath;
using host::toImath;
using std::numbers::pi;

namespace {

using Euler = Imath::Eulerd;

Euler::Order imathOrder(MEulerRotation::RotationOrder order)
{
    // Indexed by the rotation order's number, so this sequence and the one in middleAxis must both
    // follow the enum.
    constexpr Euler::Order orders[] = {Euler::XYZ, Euler::YZX, Euler::ZXY, Euler::XZY, Euler::YXZ, Euler::ZYX};
    return orders[order];
}

/// The axis of the second turn.
unsigned int middleAxis(MEulerRotation::RotationOrder order)
{
    constexpr unsigned int axes[] = {1, 2, 0, 2, 0, 1};
    return axes[order];
}

/// Imath keeps the angles in the order of the turns; these are the axes that they belong to.
Imath::V3i axesInOrder(const Euler& euler)
{
    Imath::V3i axes;
    euler.angleOrder(axes.x, axes.y, axes.z);
    return axes;
}

Euler toEuler(const MEulerRotation& rotation)
{
    Euler euler(imathOrder(rotation.order));
    const Imath::V3i axes = axesInOrder(euler);
    // For the order zxy the axes are 2, 0, 1, so the first turn takes the z angle.
    for (int turn = 0; turn < 3; ++turn)
        euler[turn] = rotation[axes[turn]];
    return euler;
}

} // namespace

const MEulerRotation MEulerRotation::identity;

MEulerRotation MEulerRotation::decompose(const MMatrix& matrix, RotationOrder ord)
{
    // Scale, shear and mirroring are split off first, since Imath needs a pure rotation to read
    // angles from.
    const Euler euler(toImath(host::splitLinearPart(matrix).rotation), imathOrder(ord));
    const Imath::V3i axes = axesInOrder(euler);
    MEulerRotation rotation(0, 0, 0, ord);
    // Adding 0 turns -0, which would be printed with its sign, into 0.
    for (int turn = 0; turn < 3; ++turn)
        rotation[axes[turn]] = euler[turn] + 0.0;
    return rotation;
}

MMatrix MEulerRotation::asMatrix() const
{
    return fromImath(toEuler(*this).toMatrix44());
}

MQuaternion MEulerRotation::asQuaternion() const
{
    return fromImath(toEuler(*this).toQuat());
}

MEulerRotation MEulerRotation::operator*(const MQuaternion& other) const
{
    // With row vectors the left factor acts first: this rotation, then the other. The result keeps
    // this rotation's order.
    return decompose(asMatrix() * other.asMatrix(), order);
}

bool MEulerRotation::isEquivalent(const MEulerRotation& other, double tolerance) const
{
    // Compares the angles and not the orientations, so 0 and a full turn about x count as
    // different.
    return order == other.order && asVector().isEquivalent(other.asVector(), tolerance);
}

MEulerRotation MEulerRotation::alternateSolution() const
{
    // Half a turn more on the outer axes, with the middle angle taken from half a turn, gives the
    // same orientation. In degrees, xyz (10, 20, 30) becomes (190, 160, 210), and the cut around 0
    // makes it (-170, 160, -150).
    MEulerRotation other(x + pi, y + pi, z + pi, order);
    other[middleAxis(order)] = pi - (*this)[middleAxis(order)];
    return other.closestCut({0, 0, 0, order});
}

MEulerRotation MEulerRotation::closestCut(const MEulerRotation& target) const
{
    MEulerRotation cut = *this;
    // Adds whole turns, which change no orientation, until the angle is within half a turn of the
    // target. In degrees, 10 with a target of 350 becomes 370.
    for (unsigned int axis = 0; axis < 3; ++axis)
        cut[axis] += 2 * pi * std::round((target[axis] - cut[axis]) / (2 * pi));
    return cut;
}

MEulerRotation MEulerRotation::closestSolution(const MEulerRotation& target) const
{
    const auto distance = [&](const MEulerRotation& r) { return (r.asVector() - target.asVector()).length(); };
    const MEulerRotation direct = closestCut(target);
    const MEulerRotation alternate = alternateSolution().closestCut(target);
    // On a tie the direct cut wins, so the angles do not switch to the other solution without a
    // gain.
    return distance(alternate) < distance(direct) ? alternate : direct;
}
