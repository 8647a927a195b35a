/*
 * Converts vectors, points and poses between the Vo types and Bullet's, and tests Bullet values
 * for NaN and infinity. The two pose conversions transpose in opposite directions, so a change to
 * one needs the same change in the other. Nothing is scaled here.
 */
#pragma once

#include "core/math/EngineVector.h"
#include "core/math/VoMatrix.h"
#include "core/math/VoPoint.h"

#include <LinearMath/btTransform.h>

namespace Vo::Bullet {

using VoBulletVector = EngineVector<btVector3>;
using VoBulletVectorAdapter = EngineVectorAdapter<btVector3>;

inline btVector3 toEngine(const VoVector<float>& vector)
{
    return VoBulletVector(vector).value;
}
inline btVector3 toEngine(const VoPoint<float>& point)
{
    return {point.x(), point.y(), point.z()};
}
// Taken by value because the adapter needs the address of a vector that it may change.
inline VoVector<float> fromEngine(btVector3 vector)
{
    return VoBulletVectorAdapter(&vector);
}

// Maya's vectors are rows and Bullet's are columns, so a rotation is transposed on its way.
inline btTransform toEngine(const VoMatrix<float>& m)
{
    const btMatrix3x3 rows(m(0, 0), m(0, 1), m(0, 2), m(1, 0), m(1, 1), m(1, 2), m(2, 0), m(2, 1), m(2, 2));
    return btTransform(rows.transpose(), toEngine(m.translation()));
}

inline VoMatrix<float> fromEngine(const btTransform& pose)
{
    VoMatrix<float> m;
    // Bullet indexes its basis by row first, so the swapped indices undo the transposition.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            m(row, column) = pose.getBasis()[column][row];
    m.setTranslation(fromEngine(pose.getOrigin()));
    return m;
}

inline bool isFinite(const btVector3& v)
{
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

// NaN and infinity survive addition, so three sums cover all twelve numbers of the pose.
inline bool isFinite(const btTransform& pose)
{
    const btMatrix3x3& rotation = pose.getBasis();
    return isFinite(pose.getOrigin() + rotation[0] + rotation[1] + rotation[2]);
}

} // namespace Vo::Bullet
