/*
 * Supplies a vector of three doubles with its arithmetic, comparisons and rotations. The small
 * operations build on one another: compound assignments go through the binary operators,
 * isEquivalent and normal go through length, and length goes through the dot product. Conversions
 * from points and float vectors, and the products with a matrix, are only declared here, so code
 * that calls them must also include the header of the other class.
 */
#pragma once

#include <maya/MStatus.h>
#include <maya/MTypes.h>

#include <cmath>
#include <type_traits>

class MEulerRotation;
class MFloatPoint;
class MFloatVector;
class MMatrix;
class MPoint;
class MQuaternion;

namespace host {

/// Lets any number scale any kind of vector without a doubt about which kind is meant.
template <class T>
concept Arithmetic = std::is_arithmetic_v<T>;

} // namespace host

inline constexpr double MVector_kTol = 1.0e-10;

/// A row vector. Members marked `inline` are defined in the header of the other class that they name.
class MVector {
public:
    enum Axis { kXaxis, kYaxis, kZaxis, kWaxis };

    constexpr MVector() = default;
    // Two coordinates are enough; z is then 0.
    constexpr MVector(double xx, double yy, double zz = 0.0) : x(xx), y(yy), z(zz) {}
    constexpr MVector(const double d[3]) : x(d[0]), y(d[1]), z(d[2]) {}
    constexpr MVector(const float f[3]) : x(f[0]), y(f[1]), z(f[2]) {}
    inline MVector(const MFloatVector& source);
    inline MVector(const MPoint& source);
    inline MVector(const MFloatPoint& source);

    // Every index from 2 up means z; there is no range check and no error.
    double& operator[](unsigned int i) { return i == 0 ? x : i == 1 ? y : z; }
    double operator[](unsigned int i) const { return i == 0 ? x : i == 1 ? y : z; }
    double& operator()(unsigned int i) { return (*this)[i]; }
    double operator()(unsigned int i) const { return (*this)[i]; }

    MVector operator+(const MVector& other) const { return {x + other.x, y + other.y, z + other.z}; }
    MVector operator-(const MVector& other) const { return {x - other.x, y - other.y, z - other.z}; }
    MVector operator-() const { return {-x, -y, -z}; }
    MVector operator*(double scalar) const { return {x * scalar, y * scalar, z * scalar}; }
    MVector operator/(double scalar) const { return {x / scalar, y / scalar, z / scalar}; }
    MVector& operator+=(const MVector& other) { return *this = *this + other; }
    MVector& operator-=(const MVector& other) { return *this = *this - other; }
    MVector& operator*=(double scalar) { return *this = *this * scalar; }
    MVector& operator/=(double scalar) { return *this = *this / scalar; }

    /// The dot product.
    double operator*(const MVector& other) const { return x * other.x + y * other.y + z * other.z; }
    /// The cross product.
    MVector operator^(const MVector& other) const
    {
        // The order of the operands sets the sign: (1, 0, 0) ^ (0, 1, 0) gives (0, 0, 1), and
        // swapping them gives (0, 0, -1).
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }

    /// Ignores the matrix's translation.
    inline MVector operator*(const MMatrix& matrix) const;
    inline MVector& operator*=(const MMatrix& matrix);

    // Exact, so 0.1 + 0.2 does not equal 0.3 here; results of a calculation are better compared
    // with isEquivalent.
    bool operator==(const MVector& other) const { return x == other.x && y == other.y && z == other.z; }
    bool isEquivalent(const MVector& other, double tolerance = MVector_kTol) const
    {
        // Measures the distance between the two ends, not each coordinate alone: a difference of
        // (3e-11, 4e-11, 0) has length 5e-11 and passes the default tolerance. The bound is
        // inclusive, so a tolerance of 0 still accepts equal vectors.
        return (*this - other).length() <= tolerance;
    }

    double length() const { return std::sqrt(*this * *this); }

    /// A zero vector stays zero.
    MVector normal() const
    {
        const double size = length();
        // The test keeps 0 / 0 from filling the result with NaN. For (3, 0, 4) the size is 5 and
        // the result (0.6, 0, 0.8).
        return size > 0 ? *this / size : *this;
    }

    // Reports success for a zero vector too, so the status does not tell whether the length is now
    // 1.
    MStatus normalize()
    {
        *this = normal();
        return MStatus::kSuccess;
    }

    /// In radians, 0 to pi; 0 when either vector is zero.
    double angle(const MVector& other) const;
    /// True of opposite vectors too.
    bool isParallel(const MVector& other, double tolerance = MVector_kTol) const;

    MVector rotateBy(const MQuaternion& rotation) const;
    MVector rotateBy(const MEulerRotation& rotation) const;
    MVector rotateBy(Axis axis, double angle) const;

    MStatus get(double destination[3]) const
    {
        destination[0] = x;
        destination[1] = y;
        destination[2] = z;
        return MStatus::kSuccess;
    }

    static const MVector zero;
    static const MVector one;
    static const MVector xAxis;
    static const MVector yAxis;
    static const MVector zAxis;
    static const MVector xNegAxis;
    static const MVector yNegAxis;
    static const MVector zNegAxis;

    double x = 0;
    double y = 0;
    double z = 0;
};

// Allows the number to stand first, as in 2 * v. The constraint keeps this template out of
// products whose left side is a vector or a matrix.
template <host::Arithmetic Scalar>
MVector operator*(Scalar scalar, const MVector& vector)
{
    return vector * scalar;
}
