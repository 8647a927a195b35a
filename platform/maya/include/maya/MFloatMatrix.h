/*
 * Holds a 4 by 4 matrix of floats and defines the products of MFloatVector and MFloatPoint with
 * it, which their own headers only declare. A vector on the left uses the first three rows and
 * columns, while a point also adds row 3 scaled by its w. With the matrix on the left the operand
 * counts as a column, and the product is computed through the transpose.
 */
#pragma once

#include <maya/MFloatPoint.h>
#include <maya/MFloatVector.h>

/// Transforms row vectors, so the translation is row 3 and `a * b` applies `a` first. Starts as the identity.
class MFloatMatrix {
public:
    constexpr MFloatMatrix() = default;
    MFloatMatrix(const double source[4][4]);
    MFloatMatrix(const float source[4][4]);

    float& operator()(unsigned int row, unsigned int column) { return matrix[row][column]; }
    float operator()(unsigned int row, unsigned int column) const { return matrix[row][column]; }
    float* operator[](unsigned int row) { return matrix[row]; }
    const float* operator[](unsigned int row) const { return matrix[row]; }
    MStatus get(double destination[4][4]) const;
    MStatus get(float destination[4][4]) const;

    MFloatMatrix operator*(const MFloatMatrix& right) const;
    MFloatMatrix& operator*=(const MFloatMatrix& right) { return *this = *this * right; }

    bool operator==(const MFloatMatrix& other) const = default;

    MFloatMatrix& setToIdentity() { return *this = MFloatMatrix(); }
    MFloatMatrix transpose() const;
    /// The identity for a singular matrix.
    MFloatMatrix inverse() const;

    float matrix[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

inline MFloatVector MFloatVector::operator*(const MFloatMatrix& m) const
{
    return {x * m[0][0] + y * m[1][0] + z * m[2][0], x * m[0][1] + y * m[1][1] + z * m[2][1],
            x * m[0][2] + y * m[1][2] + z * m[2][2]};
}

inline MFloatVector& MFloatVector::operator*=(const MFloatMatrix& matrix)
{
    return *this = *this * matrix;
}

// With a translation of (5, 0, 0) in an otherwise identity matrix, the point (1, 0, 0) with w 1
// becomes (6, 0, 0), and with w 0 it stays put. The resulting w is stored, not divided out.
inline MFloatPoint MFloatPoint::operator*(const MFloatMatrix& m) const
{
    return {
        x * m[0][0] + y * m[1][0] + z * m[2][0] + w * m[3][0], x * m[0][1] + y * m[1][1] + z * m[2][1] + w * m[3][1],
        x * m[0][2] + y * m[1][2] + z * m[2][2] + w * m[3][2], x * m[0][3] + y * m[1][3] + z * m[2][3] + w * m[3][3]};
}

inline MFloatPoint& MFloatPoint::operator*=(const MFloatMatrix& matrix)
{
    return *this = *this * matrix;
}

/// The column products.
inline MFloatVector operator*(const MFloatMatrix& matrix, const MFloatVector& column)
{
    return column * matrix.transpose();
}

// Row 3 feeds w here: a translation of (5, 0, 0) leaves the point (1, 0, 0) with w 1 in place but
// makes its w 6.
inline MFloatPoint operator*(const MFloatMatrix& matrix, const MFloatPoint& column)
{
    return column * matrix.transpose();
}
