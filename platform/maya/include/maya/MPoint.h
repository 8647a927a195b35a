/*
 * Stores a point as four doubles and supplies its arithmetic, comparison and distance. A
 * difference of two points is a vector, while a point plus or minus a vector is again a point. It
 * also completes the MVector and MFloatVector constructors that take a point, because their bodies
 * need its members.
 */
#pragma once

#include <maya/MFloatVector.h>
#include <maya/MVector.h>

inline constexpr double MPoint_kTol = 1.0e-10;

/// A homogeneous point. Arithmetic with vectors and scalars works on x, y and z and keeps w.
class MPoint {
public:
    constexpr MPoint() = default;
    constexpr MPoint(double xx, double yy, double zz = 0.0, double ww = 1.0) : x(xx), y(yy), z(zz), w(ww) {}
    constexpr MPoint(const double d[4]) : x(d[0]), y(d[1]), z(d[2]), w(d[3]) {}
    constexpr MPoint(const float f[4]) : x(f[0]), y(f[1]), z(f[2]), w(f[3]) {}
    // Leaves w at its default of 1, so the vector becomes an ordinary position that a matrix's
    // translation moves.
    constexpr MPoint(const MVector& source) : x(source.x), y(source.y), z(source.z) {}
    constexpr MPoint(const MFloatVector& source) : x(source.x), y(source.y), z(source.z) {}
    inline MPoint(const MFloatPoint& source);

    // Every index above 2 gives w, with no range check.
    double& operator[](unsigned int i) { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
    double operator[](unsigned int i) const { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
    double& operator()(unsigned int i) { return (*this)[i]; }
    double operator()(unsigned int i) const { return (*this)[i]; }

    // Ignores both w values, and so does distanceTo, which is built on it.
    MVector operator-(const MPoint& other) const { return {x - other.x, y - other.y, z - other.z}; }
    MPoint operator+(const MVector& offset) const { return {x + offset.x, y + offset.y, z + offset.z, w}; }
    MPoint operator-(const MVector& offset) const { return {x - offset.x, y - offset.y, z - offset.z, w}; }
    MPoint operator*(double scalar) const { return {x * scalar, y * scalar, z * scalar, w}; }
    MPoint operator/(double scalar) const { return {x / scalar, y / scalar, z / scalar, w}; }
    MPoint& operator+=(const MVector& offset) { return *this = *this + offset; }
    MPoint& operator-=(const MVector& offset) { return *this = *this - offset; }

    /// Includes the matrix's translation.
    inline MPoint operator*(const MMatrix& matrix) const;
    // Both matrix products get their bodies in MMatrix.h, which a caller must include.
    inline MPoint& operator*=(const MMatrix& matrix);

    // Compares all four numbers exactly, so (1, 0, 0, 1) and (2, 0, 0, 2) are unequal although
    // they project to the same place.
    bool operator==(const MPoint& other) const { return x == other.x && y == other.y && z == other.z && w == other.w; }
    bool isEquivalent(const MPoint& other, double tolerance = MPoint_kTol) const
    {
        // Only x, y and z count here: (1, 2, 3, 1) and (1, 2, 3, 2) are equivalent, yet not equal
        // under operator==.
        return distanceTo(other) <= tolerance;
    }

    double distanceTo(const MPoint& other) const { return (*this - other).length(); }

    static const MPoint origin;

    double x = 0;
    double y = 0;
    double z = 0;
    double w = 1;
};

template <host::Arithmetic Scalar>
MPoint operator*(Scalar scalar, const MPoint& point)
{
    return point * scalar;
}

// Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6).
inline MVector::MVector(const MPoint& source) : x(source.x), y(source.y), z(source.z) {}
inline MFloatVector::MFloatVector(const MPoint& source) : MFloatVector(MVector(source)) {}
