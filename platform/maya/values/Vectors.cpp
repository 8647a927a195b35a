/*
 * Defines the vector and point constants, and the angle, parallelism and rotation of
 * double-precision vectors. Quaternions are applied directly, Euler rotations through their
 * matrix, and a turn about a main axis through a quaternion.
 */
#include <maya/MEulerRotation.h>
#include <maya/MFloatPoint.h>
#include <maya/MMatrix.h>
#include <maya/MQuaternion.h>

const MVector MVector::zero{0, 0, 0};
const MVector MVector::one{1, 1, 1};
const MVector MVector::xAxis{1, 0, 0};
const MVector MVector::yAxis{0, 1, 0};
const MVector MVector::zAxis{0, 0, 1};
const MVector MVector::xNegAxis{-1, 0, 0};
const MVector MVector::yNegAxis{0, -1, 0};
const MVector MVector::zNegAxis{0, 0, -1};

const MFloatVector MFloatVector::zero{0, 0, 0};
const MFloatVector MFloatVector::one{1, 1, 1};
const MFloatVector MFloatVector::xAxis{1, 0, 0};
const MFloatVector MFloatVector::yAxis{0, 1, 0};
const MFloatVector MFloatVector::zAxis{0, 0, 1};

const MPoint MPoint::origin;
const MFloatPoint MFloatPoint::origin;

double MVector::angle(const MVector& other) const
{
    // Unlike acos, atan2 is exact for equal vectors and precise for nearly equal ones.
    const double sine = (*this ^ other).length();
    const double cosine = *this * other;
    // A zero vector makes both terms zero, but the cosine can be -0, for which atan2 would return
    // pi.
    return sine == 0 && cosine == 0 ? 0.0 : std::atan2(sine, cosine);
}

bool MVector::isParallel(const MVector& other, double tolerance) const
{
    // The absolute value lets opposite vectors count as parallel. The tolerance bounds 1 -
    // |cosine|, not an angle: vectors 0.01 radians apart give about 0.00005.
    return 1.0 - std::abs(normal() * other.normal()) <= tolerance;
}

MVector MVector::rotateBy(const MQuaternion& rotation) const
{
    const MVector axis(rotation.x, rotation.y, rotation.z);
    // Dividing by the squared length makes quaternions of other than unit length work too. (0, 0,
    // 1) with w = 1 has norm 2 and turns x into x + y - x = y, a quarter turn about z.
    const double norm = axis * axis + rotation.w * rotation.w;
    if (norm == 0)
        return *this;
    const MVector across = (axis ^ *this) * (2 / norm);
    return *this + across * rotation.w + (axis ^ across);
}

MVector MVector::rotateBy(const MEulerRotation& rotation) const
{
    return *this * rotation.asMatrix();
}

MVector MVector::rotateBy(Axis axis, double angle) const
{
    return rotateBy(MQuaternion(angle, MVector(axis == kXaxis, axis == kYaxis, axis == kZaxis)));
}
