/*
 * Holds a 4x4 matrix of doubles and defines the products of vectors and points with it. Those
 * operators belong to MVector and MPoint, but their bodies need the full MMatrix, so code that
 * multiplies by a matrix must include this header. With the vector on the left it is a row; with
 * the matrix on the left it is a column.
 */
#pragma once

#include <maya/MPoint.h>
#include <maya/MVector.h>

inline constexpr double MMatrix_kTol = 1.0e-10;

/// Transforms row vectors, so the translation is row 3 and `a * b` applies `a` first. Starts as the identity.
class MMatrix {
public:
    constexpr MMatrix() = default;
    MMatrix(const double source[4][4]);
    MMatrix(const float source[4][4]);

    // Row and column run from 0 to 3 and are not checked.
    double& operator()(unsigned int row, unsigned int column) { return matrix[row][column]; }
    double operator()(unsigned int row, unsigned int column) const { return matrix[row][column]; }
    double* operator[](unsigned int row) { return matrix[row]; }
    const double* operator[](unsigned int row) const { return matrix[row]; }
    MStatus get(double destination[4][4]) const;
    MStatus get(float destination[4][4]) const;

    MMatrix operator*(const MMatrix& right) const;
    MMatrix operator*(double scalar) const;
    // The product is finished in a temporary before it is assigned, so m *= m works.
    MMatrix& operator*=(const MMatrix& right) { return *this = *this * right; }
    MMatrix& operator*=(double scalar) { return *this = *this * scalar; }

    // Compares the sixteen elements exactly; use isEquivalent for computed matrices, where
    // rounding leaves small differences.
    bool operator==(const MMatrix& other) const = default;
    bool isEquivalent(const MMatrix& other, double tolerance = MMatrix_kTol) const;

    MMatrix& setToIdentity() { return *this = MMatrix(); }
    MMatrix transpose() const;
    /// The identity for a singular matrix.
    MMatrix inverse() const;
    double det3x3() const;
    double det4x4() const;

    static const MMatrix identity;

    double matrix[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

// Row 3 is left out, so a translation never moves a vector.
inline MVector MVector::operator*(const MMatrix& m) const
{
    return {x * m[0][0] + y * m[1][0] + z * m[2][0], x * m[0][1] + y * m[1][1] + z * m[2][1],
            x * m[0][2] + y * m[1][2] + z * m[2][2]};
}

inline MVector& MVector::operator*=(const MMatrix& matrix)
{
    return *this = *this * matrix;
}

// The result is not divided by its w. With row 3 as (5, 0, 0, 1) and the rest as in the identity,
// (1, 2, 3, 1) becomes (6, 2, 3, 1).
inline MPoint MPoint::operator*(const MMatrix& m) const
{
    return {
        x * m[0][0] + y * m[1][0] + z * m[2][0] + w * m[3][0], x * m[0][1] + y * m[1][1] + z * m[2][1] + w * m[3][1],
        x * m[0][2] + y * m[1][2] + z * m[2][2] + w * m[3][2], x * m[0][3] + y * m[1][3] + z * m[2][3] + w * m[3][3]};
}

inline MPoint& MPoint::operator*=(const MMatrix& matrix)
{
    return *this = *this * matrix;
}

/// The column products.
inline MVector operator*(const MMatrix& matrix, const MVector& column)
{
    return column * matrix.transpose();
}

// Here a translation in row 3 reaches w, not x, y and z: with row 3 as (5, 0, 0, 1), (1, 2, 3, 1)
// becomes (1, 2, 3, 6).
inline MPoint operator*(const MMatrix& matrix, const MPoint& column)
{
    return column * matrix.transpose();
}
