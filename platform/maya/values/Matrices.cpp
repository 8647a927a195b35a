#include <maya/MFloatMatrix.h>
#include <maya/MMatrix.h>

#include <ImathMatrix.h>

namespace {

template <class From, class To>
void copyElements(const From source[4][4], To destination[4][4])
{
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            destination[row][column] = static_cast<To>(source[row][column]);
    }
}

Imath::M44d imath(const MMatrix& m)
{
    return Imath::M44d(m.matrix);
}

Imath::M44f imath(const MFloatMatrix& m)
{
    return Imath::M44f(m.matrix);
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

MMatrix MMatrix::operator*(const MMatrix& right) const
{
    return (imath(*this) * imath(right)).x;
}

MMatrix MMatrix::operator*(double scalar) const
{
    return (imath(*this) * scalar).x;
}

bool MMatrix::isEquivalent(const MMatrix& other, double tolerance) const
{
    return imath(*this).equalWithAbsError(imath(other), tolerance);
}

MMatrix MMatrix::transpose() const
{
    return imath(*this).transposed().x;
}

MMatrix MMatrix::inverse() const
{
    return imath(*this).inverse().x;
}

double MMatrix::det3x3() const
{
    return imath(*this).fastMinor(0, 1, 2, 0, 1, 2);
}

double MMatrix::det4x4() const
{
    return imath(*this).determinant();
}

MFloatMatrix::MFloatMatrix(const double source[4][4])
{
    copyElements(source, matrix);
}

MFloatMatrix::MFloatMatrix(const float source[4][4])
{
    copyElements(source, matrix);
}

MFloatMatrix MFloatMatrix::operator*(const MFloatMatrix& right) const
{
    return (imath(*this) * imath(right)).x;
}

MFloatMatrix MFloatMatrix::transpose() const
{
    return imath(*this).transposed().x;
}

MFloatMatrix MFloatMatrix::inverse() const
{
    return imath(*this).inverse().x;
}
