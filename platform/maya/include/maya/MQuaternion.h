#pragma once

#include <maya/MVector.h>

/// A rotation. As with matrices, `a * b` turns by `a` first.
class MQuaternion {
public:
    constexpr MQuaternion() = default;
    constexpr MQuaternion(double xx, double yy, double zz, double ww) : x(xx), y(yy), z(zz), w(ww) {}
    constexpr MQuaternion(const double q[4]) : x(q[0]), y(q[1]), z(q[2]), w(q[3]) {}
    MQuaternion(double angle, const MVector& axis);
    /// Turns about `from ^ to` by `angleFactor` times the angle between the two. A zero or parallel pair gives the
    /// identity; an opposite pair turns about some perpendicular.
    MQuaternion(const MVector& from, const MVector& to, double angleFactor = 1.0);


    MMatrix asMatrix() const;
    MEulerRotation asEulerRotation() const;

    MQuaternion& setAxisAngle(const MVector& axis, double theta);
    /// False, with an angle of 0, when this is no rotation.
    bool getAxisAngle(MVector& axis, double& theta) const;

    MQuaternion operator*(const MQuaternion& other) const;
    MQuaternion& operator*=(const MQuaternion& other) { return *this = *this * other; }
    MQuaternion operator-() const { return {-x, -y, -z, -w}; }
    MQuaternion conjugate() const { return {-x, -y, -z, w}; }
    MQuaternion inverse() const;
    MQuaternion& invertIt() { return *this = inverse(); }
    MQuaternion normal() const;
    MQuaternion& normalizeIt() { return *this = normal(); }

    bool operator==(const MQuaternion& other) const = default;

    static const MQuaternion identity;

    double x = 0;
    double y = 0;
    double z = 0;
    double w = 1;
};
