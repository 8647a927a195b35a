/*
 * Converts poses and points between the engine's row-vector matrices and the SDK's column-vector
 * ones. toSdk and fromSdk transpose the rotation and carry the translation over, so one undoes the
 * other.
 */
#include "physics/physx/PhysxConversions.h"

namespace Vo::Physx {

NxMat34 toSdk(const VoMatrix<float>& pose)
{
    NxMat34 result;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            result.M(row, column) = pose(column, row);
    result.t = toSdk(pose.translation());
    return result;
}

VoMatrix<float> fromSdk(const NxMat34& pose)
{
    VoMatrix<float> result;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            result(row, column) = pose.M(column, row);
    result.setTranslation(fromSdk(pose.t));
    return result;
}

NxMat33 upperBlock(const VoMatrix<float>& matrix)
{
    NxMat33 block;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            block(row, column) = matrix(row, column);
    return block;
}

NxMat34 shapePose(const VoMatrix<float>& pose)
{
    NxMat34 result;
    // For a rotation the inverse is the transpose, but scale differs: a factor of 2 becomes 0.5
    // here and stays 2 in toSdk.
    upperBlock(pose).getInverse(result.M);
    result.t = toSdk(pose.translation());
    return result;
}

std::vector<NxVec3> toSdk(const VoArray<VoPoint<float>>& points, int count)
{
    std::vector<NxVec3> result;
    // cmp_less respects the sign, so a count of -1 gives no points instead of turning into a huge
    // unsigned number.
    for (std::size_t i = 0; std::cmp_less(i, count) && i < points.length(); ++i)
        result.emplace_back(points[i].x(), points[i].y(), points[i].z());
    return result;
}

} // namespace Vo::Physx
