/*
 * Stores a position as x, y, z and a w that is 1 unless given, and converts it to and from the
 * vector and double-precision types. Adding or subtracting a vector and scaling carry w over
 * unchanged, and the difference of two points drops it. The matrix products, whose bodies are in
 * MFloatMatrix.h, do mix w with the other three.
 */
#pragma once

#include <maya/MPoint.h>

// Floats near 1 are about 1e-7 apart, so for coordinates of that size this default accepts only
// equal x, y and z.
inline constexpr float MFloatPoint_kTol = 1.0e-10f;

/// `MPoint` in single precision.
class MFloatPoint {
public:
    constexpr MFloatPoint() = default;
    constexpr MFloatPoint(float xx, float yy, float zz = 0.0f, float ww = 1.0f) : x(xx), y(yy), z(zz), w(ww) {}
    constexpr MFloatPoint(const float f[4]) : x(f[0]), y(f[1]), z(f[2]), w(f[3]) {}
    constexpr MFloatPoint(const MFloatVector& source) : x(source.x), y(source.y), z(source.z) {}
    MFloatPoint(const MVector& source) : MFloatPoint(MFloatVector(source)) {}

    // Any index above 2 gives w; there is no range check.
    float& operator[](unsigned int i) { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
    float operator[](unsigned int i) const { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
    float& operator()(unsigned int i) { return (*this)[i]; }
    float operator()(unsigned int i) const { return (*this)[i]; }

    MFloatVector operator-(const MFloatPoint& other) const { return {x - other.x, y - other.y, z - other.z}; }
    MFloatPoint operator+(const MFloatVector& offset) const { return {x + offset.x, y + offset.y, z + offset.z, w}; }
    MFloatPoint operator-(const MFloatVector& offset) const { return {x - offset.x, y - offset.y, z - offset.z, w}; }
    // (2, 4, 6) with w 1 times 0.5 is (1, 2, 3) with w still 1. Scaling w as well would leave the
    // same homogeneous position.
    MFloatPoint operator*(float scalar) const { return {x * scalar, y * scalar, z * scalar, w}; }
    MFloatPoint operator/(float scalar) const { return {x / scalar, y / scalar, z / scalar, w}; }
    MFloatPoint& operator+=(const MFloatVector& offset) { return *this = *this + offset; }
    MFloatPoint& operator-=(const MFloatVector& offset) { return *this = *this - offset; }

    /// Includes the matrix's translation.
    inline MFloatPoint operator*(const MFloatMatrix& matrix) const;
    inline MFloatPoint& operator*=(const MFloatMatrix& matrix);

    bool operator==(const MFloatPoint& other) const
    {
        return x == other.x && y == other.y && z == other.z && w == other.w;
    }

    // Unlike operator==, this leaves w out: points that differ in w alone are equivalent but not
    // equal.
    bool isEquivalent(const MFloatPoint& other, float tolerance = MFloatPoint_kTol) const
    {
        return distanceTo(other) <= tolerance;
    }

    float distanceTo(const MFloatPoint& other) const { return (*this - other).length(); }

    static const MFloatPoint origin;

    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;
};

template <host::Arithmetic Scalar>
MFloatPoint operator*(Scalar scalar, const MFloatPoint& point)
{
    return point * scalar;
}

// These conversions need the complete MFloatPoint, so they follow the class. The two vector types
// drop w without dividing by it: (2, 4, 6) with w 2 gives (2, 4, 6).
inline MVector::MVector(const MFloatPoint& source) : x(source.x), y(source.y), z(source.z) {}
inline MFloatVector::MFloatVector(const MFloatPoint& source) : x(source.x), y(source.y), z(source.z) {}
inline MPoint::MPoint(const MFloatPoint& source) : x(source.x), y(source.y), z(source.z), w(source.w) {}
