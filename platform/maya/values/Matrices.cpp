/*
 * Copies, multiplies, inverts and compares 4x4 matrices in double and single precision. Elements
 * go in and out through copyElements, while the algebra is Imath's: operands pass through toImath,
 * and the array x of the result goes back through a constructor.
 */
#include "values/ImathBridge.h"

#include <maya/MFloatMatrix.h>

using host::toImath;

namespace {

// Rows and columns keep their places, and only the element type may change. Going from double to
// float rounds the values.
template <class From, class To>
MStatus copyElements(const From source[4][4], To destination[4][4])
{
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            destination[row][column] = static_cast<To>(source[row][column]);
    }
    return MStatus::kSuccess;
}

} // namespace

const MMatrix MMatrix::identity;

MMatrix::MMatrix(const double source[4][4])
{
    copyElements(source, matrix);
}

MMatrix::MMatrix(const float source[4][4])
{
    copyElements(source, matrix);
}

MStatus MMatrix::get(double destination[4][4]) const
{
    return copyElements(matrix, destination);
}

MStatus MMatrix::get(float destination[4][4]) const
{
    return copyElements(matrix, destination);
}

MMatrix MMatrix::operator*(const MMatrix& right) const
{
    // With row vectors, the left matrix applies first.
    return (toImath(*this) * toImath(right)).x;
}

MMatrix MMatrix::operator*(double scalar) const
{
    return (toImath(*this) * scalar).x;
}

bool MMatrix::isEquivalent(const MMatrix& other, double tolerance) const
{
    // The tolerance is absolute and holds for each element on its own: at 0.01, 1000 and 1000.02
    // differ just as 0 and 0.02 do.
    return toImath(*this).equalWithAbsError(toImath(other), tolerance);
}

MMatrix MMatrix::transpose() const
{
    return toImath(*this).transposed().x;
}

MMatrix MMatrix::inverse() const
{
    // Imath answers a singular matrix with the identity instead of throwing, so a caller who has
    // to tell must look at the determinant.
    return toImath(*this).inverse().x;
}

double MMatrix::det3x3() const
{
    // Rows and columns 0 to 2 leave out the translation. A negative result means that the matrix
    // mirrors.
    return toImath(*this).fastMinor(0, 1, 2, 0, 1, 2);
}

double MMatrix::det4x4() const
{
    return toImath(*this).determinant();
}

MFloatMatrix::MFloatMatrix(const double source[4][4])
{
    copyElements(source, matrix);
}

MFloatMatrix::MFloatMatrix(const float source[4][4])
{
    copyElements(source, matrix);
}

MStatus MFloatMatrix::get(double destination[4][4]) const
{
    return copyElements(matrix, destination);
}

MStatus MFloatMatrix::get(float destination[4][4]) const
{
    return copyElements(matrix, destination);
}

MFloatMatrix MFloatMatrix::operator*(const MFloatMatrix& right) const
{
    return (toImath(*this) * toImath(right)).x;
}

MFloatMatrix MFloatMatrix::transpose() const
{
    return toImath(*this).transposed().x;
}

MFloatMatrix MFloatMatrix::inverse() const
{
    return toImath(*this).inverse().x;
}
