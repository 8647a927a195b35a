#pragma once

#include <LinearMath/btTransform.h>
#include <NxMath.h>

namespace physx {

inline btVector3 toBullet(const NxVec3& v)
{
    return {v.x, v.y, v.z};
}
inline NxVec3 toNx(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

/// Keeps only the rotation, because Bullet's contacts fail under any scale or shear.
btMatrix3x3 toBullet(const NxMat33& matrix);
btTransform toBullet(const NxMat34& pose);
NxMat34 toNx(const btTransform& pose);

} // namespace physx
