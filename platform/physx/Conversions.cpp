/*
 * Carries matrices and poses between the Nx types and Bullet's. On the way to Bullet a matrix is
 * reduced to a rotation, but getInverse goes through rowsOf instead, because a general matrix must
 * keep its scale and shear.
 */
#include "Conversions.h"

namespace physx {
namespace {

btMatrix3x3 rowsOf(const NxMat33& matrix)
{
    return {toBullet(matrix.getRow(0)), toBullet(matrix.getRow(1)), toBullet(matrix.getRow(2))};
}

NxMat33 fromRows(const btMatrix3x3& matrix)
{
    NxMat33 result;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            result(row, column) = matrix[row][column];
    return result;
}

} // namespace

btMatrix3x3 toBullet(const NxMat33& matrix)
{
    const btMatrix3x3 axes = rowsOf(matrix).transpose();
    // x keeps its direction, z is set square to the old x and y, and y follows from both, so even
    // a mirrored matrix gives a proper rotation: diag(2, 3, -1) becomes the identity.
    const btVector3 normal = axes[0].cross(axes[1]);
    // Zero, infinite and not-a-number lengths all fail isnormal, and normalising them would give
    // no usable axis.
    if (!std::isnormal(normal.length2()) || !std::isnormal(axes[0].length2()))
        return btMatrix3x3::getIdentity();
    const btVector3 x = axes[0].normalized();
    const btVector3 z = normal.normalized();
    return btMatrix3x3(x, z.cross(x), z).transpose();
}

btTransform toBullet(const NxMat34& pose)
{
    return btTransform(toBullet(pose.M), toBullet(pose.t));
}

NxMat34 toNx(const btTransform& pose)
{
    return {fromRows(pose.getBasis()), toNx(pose.getOrigin())};
}

} // namespace physx

bool NxMat33::getInverse(NxMat33& inverse) const
{
    const btMatrix3x3 matrix = physx::rowsOf(*this);
    const bool regular = matrix.determinant() != 0;
    inverse = regular ? physx::fromRows(matrix.inverse()) : NxMat33();
    return regular;
}
