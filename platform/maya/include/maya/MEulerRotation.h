#pragma once

#include <maya/MVector.h>

inline constexpr double kEulerRotationEpsilon = 1.0e-10;

/// Turns about the fixed x, y and z axes, in radians. The order names the first turn first.
class MEulerRotation {
public:
    enum RotationOrder { kXYZ, kYZX, kZXY, kXZY, kYXZ, kZYX };

    constexpr MEulerRotation() = default;
    constexpr MEulerRotation(double xx, double yy, double zz, RotationOrder ord = kXYZ)
        : x(xx), y(yy), z(zz), order(ord)
    {
    }
    constexpr MEulerRotation(const MVector& v, RotationOrder ord = kXYZ) : x(v.x), y(v.y), z(v.z), order(ord) {}

    /// These keep the order.
    MEulerRotation& operator=(const MVector& angles) { return *this = MEulerRotation(angles, order); }
    MEulerRotation& operator=(const MMatrix& matrix) { return *this = decompose(matrix, order); }

    MEulerRotation& setValue(double xx, double yy, double zz, RotationOrder ord = kXYZ)
    {
        return *this = MEulerRotation(xx, yy, zz, ord);
    }

    /// The rotation of a matrix, whatever its scale and shear.
    static MEulerRotation decompose(const MMatrix& matrix, RotationOrder ord);

    MVector asVector() const { return {x, y, z}; }
    MMatrix asMatrix() const;
    MQuaternion asQuaternion() const;

    double& operator[](unsigned int i) { return i == 0 ? x : i == 1 ? y : z; }
    double operator[](unsigned int i) const { return i == 0 ? x : i == 1 ? y : z; }

    /// This rotation first, then the other.
    MEulerRotation operator*(const MQuaternion& other) const;
    MEulerRotation& operator*=(const MQuaternion& other) { return *this = *this * other; }

    bool operator==(const MEulerRotation& other) const = default;
    bool isEquivalent(const MEulerRotation& other, double tolerance = kEulerRotationEpsilon) const;

    /// The other triple of the same rotation.
    MEulerRotation alternateSolution() const;
    /// The same rotation with whole turns added to come nearest to `target`.
    MEulerRotation closestCut(const MEulerRotation& target) const;
    /// The nearer of the closest cuts of both triples.
    MEulerRotation closestSolution(const MEulerRotation& target) const;

    static const MEulerRotation identity;

    double x = 0;
    double y = 0;
    double z = 0;
    RotationOrder order = kXYZ;
};
