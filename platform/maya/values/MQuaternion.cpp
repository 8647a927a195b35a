/*
 * Builds, converts and combines rotations, leaving the arithmetic to Imath's quaternions through
 * toImath and fromImath. Both constructors go through setAxisAngle, where a zero axis becomes the
 * identity. The other forms are chained: Euler angles are read off the matrix, which is made from
 * the normalized quaternion.
 */
#include "values/Axes.h"
#include "values/ImathBridge.h"

#include <numbers>

using host::fromImath;
using host::toImath;

namespace {

/// Below this sine, the cross product of two unit vectors is rounding and points anywhere.
constexpr double Parallel = 1e-12;

} // namespace

const MQuaternion MQuaternion::identity;

MQuaternion::MQuaternion(double angle, const MVector& axis)
{
    setAxisAngle(axis, angle);
}

MQuaternion::MQuaternion(const MVector& from, const MVector& to, double angleFactor)
{
    const MVector a = from.normal();
    const MVector b = to.normal();
    const MVector axis = a ^ b;
    // The length is the sine of the angle between the vectors. From x to y with a factor of 0.5
    // gives a turn of pi/4 about z. Opposite vectors define no axis, so any perpendicular serves
    // for the half turn; vectors that agree leave the members at their defaults.
    if (axis.length() > Parallel)
        setAxisAngle(axis, a.angle(b) * angleFactor);
    else if (a * b < 0)
        setAxisAngle(host::perpendicularTo(a), std::numbers::pi * angleFactor);
}

MMatrix MQuaternion::asMatrix() const
{
    // toMatrix44 assumes unit length; any other would distort the matrix.
    return fromImath(toImath(normal()).toMatrix44());
}

MEulerRotation MQuaternion::asEulerRotation() const
{
    return MEulerRotation::decompose(asMatrix(), MEulerRotation::kXYZ);
}

MQuaternion& MQuaternion::setAxisAngle(const MVector& axis, double theta)
{
    if (axis == MVector::zero)
        return *this = identity;
    return *this = fromImath(Imath::Quatd().setAxisAngle(toImath(axis), theta));
}

bool MQuaternion::getAxisAngle(MVector& axis, double& theta) const
{
    const bool turns = x != 0 || y != 0 || z != 0;
    axis = turns ? fromImath(toImath(*this).axis()) : MVector::zAxis;
    theta = turns ? toImath(*this).angle() : 0.0;
    return turns;
}

MQuaternion MQuaternion::operator*(const MQuaternion& other) const
{
    // Hamilton's product applies its right factor first.
    return fromImath(toImath(other) * toImath(*this));
}

MQuaternion MQuaternion::inverse() const
{
    const Imath::Quatd q = toImath(*this);
    // The inverse divides by the squared length, which is zero for a zero quaternion.
    return q.length() > 0 ? fromImath(q.inverse()) : identity;
}

MQuaternion MQuaternion::normal() const
{
    return fromImath(toImath(*this).normalized());
}
