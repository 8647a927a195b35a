/*
 * Does the arithmetic of directions and offsets in three floats. The in-place operators assign the
 * result of the plain ones, and length, normal and isEquivalent all rest on the dot product of a
 * vector with itself. Angles, parallel tests and rotations are handed to MVector in double
 * precision, and their results are narrowed to float where needed.
 */
#pragma once

#include <maya/MVector.h>

// Only declared, because MFloatMatrix.h includes this header. Code that multiplies by a matrix
// must include that one, which has the bodies.
class MFloatMatrix;

inline constexpr float MFloatVector_kTol = 1.0e-5f;

/// `MVector` in single precision.
class MFloatVector {
public:
    constexpr MFloatVector() = default;
    constexpr MFloatVector(float xx, float yy, float zz = 0.0f) : x(xx), y(yy), z(zz) {}
    constexpr MFloatVector(const float f[3]) : x(f[0]), y(f[1]), z(f[2]) {}
    MFloatVector(const double d[3]) : MFloatVector(MVector(d)) {}
    MFloatVector(const MVector& source)
        : x(static_cast<float>(source.x)), y(static_cast<float>(source.y)), z(static_cast<float>(source.z))
    {
    }
    inline MFloatVector(const MPoint& source);
    inline MFloatVector(const MFloatPoint& source);

    // Index 2 and anything above it give z; there is no range check.
    float& operator[](unsigned int i) { return i == 0 ? x : i == 1 ? y : z; }
    float operator[](unsigned int i) const { return i == 0 ? x : i == 1 ? y : z; }
    float& operator()(unsigned int i) { return (*this)[i]; }
    float operator()(unsigned int i) const { return (*this)[i]; }

    MFloatVector operator+(const MFloatVector& other) const { return {x + other.x, y + other.y, z + other.z}; }
    MFloatVector operator-(const MFloatVector& other) const { return {x - other.x, y - other.y, z - other.z}; }
    MFloatVector operator-() const { return {-x, -y, -z}; }
    MFloatVector operator*(float scalar) const { return {x * scalar, y * scalar, z * scalar}; }
    MFloatVector operator/(float scalar) const { return {x / scalar, y / scalar, z / scalar}; }
    MFloatVector& operator+=(const MFloatVector& other) { return *this = *this + other; }
    MFloatVector& operator-=(const MFloatVector& other) { return *this = *this - other; }
    MFloatVector& operator*=(float scalar) { return *this = *this * scalar; }
    MFloatVector& operator/=(float scalar) { return *this = *this / scalar; }

    /// The dot product.
    float operator*(const MFloatVector& other) const { return x * other.x + y * other.y + z * other.z; }
    /// The cross product.
    MFloatVector operator^(const MFloatVector& other) const
    {
        // The x axis ^ the y axis gives (0, 0, 1), and swapping the operands flips the sign. In
        // C++ ^ binds more loosely than +, - and ==, so a cross product inside a larger expression
        // needs parentheses.
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }

    /// Ignores the matrix's translation.
    inline MFloatVector operator*(const MFloatMatrix& matrix) const;
    inline MFloatVector& operator*=(const MFloatMatrix& matrix);

    bool operator==(const MFloatVector& other) const { return x == other.x && y == other.y && z == other.z; }
    // The tolerance bounds the length of the difference, not each component: being off by 0.8e-5
    // in both x and y gives about 1.13e-5, which exceeds the default.
    bool isEquivalent(const MFloatVector& other, float tolerance = MFloatVector_kTol) const
    {
        return (*this - other).length() <= tolerance;
    }

    // The squares are floats, so a component of 1e-30 squares to zero and one of 1e20 to infinity.
    float length() const { return std::sqrt(*this * *this); }

    /// A zero vector stays zero.
    MFloatVector normal() const
    {
        const float size = length();
        // A vector whose length comes out as 0 or NaN is returned as it is, so the result need not
        // have length 1.
        return size > 0 ? *this / size : *this;
    }

    // Succeeds for a zero vector too, so the status does not tell whether the length is now 1.
    MStatus normalize()
    {
        *this = normal();
        return MStatus::kSuccess;
    }

    float angle(const MFloatVector& other) const { return static_cast<float>(MVector(*this).angle(other)); }
    bool isParallel(const MFloatVector& other, float tolerance = MFloatVector_kTol) const
    {
        return MVector(*this).isParallel(other, tolerance);
    }
    MFloatVector rotateBy(const MQuaternion& rotation) const { return MVector(*this).rotateBy(rotation); }
    MFloatVector rotateBy(MVector::Axis axis, double angle) const { return MVector(*this).rotateBy(axis, angle); }

    // The destination must have room for three floats.
    MStatus get(float destination[3]) const
    {
        destination[0] = x;
        destination[1] = y;
        destination[2] = z;
        return MStatus::kSuccess;
    }

    static const MFloatVector zero;
    static const MFloatVector one;
    static const MFloatVector xAxis;
    static const MFloatVector yAxis;
    static const MFloatVector zAxis;

    float x = 0;
    float y = 0;
    float z = 0;
};

// Allows the scalar on the left. It becomes a float before the multiplication, so a double is
// rounded first.
template <host::Arithmetic Scalar>
MFloatVector operator*(Scalar scalar, const MFloatVector& vector)
{
    return vector * scalar;
}

// Placed here because it needs the complete MFloatVector. Widening to double is exact, so
// converting to MVector and back keeps the values.
inline MVector::MVector(const MFloatVector& source) : x(source.x), y(source.y), z(source.z) {}
