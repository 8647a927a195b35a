#pragma once

#include "core/containers/VoArray.h"
#include "core/math/EngineVector.h"
#include "core/math/VoMatrix.h"
#include "core/math/VoPoint.h"

#include <NxPhysics.h>

#include <vector>

namespace Vo::Physx {

using VoPhysxVector = EngineVector<NxVec3>;
using VoPhysxVectorAdapter = EngineVectorAdapter<NxVec3>;

inline NxVec3 toSdk(const VoVector<float>& vector)
{
    return VoPhysxVector(vector).value;
}
inline VoVector<float> fromSdk(NxVec3 vector)
{
    return VoPhysxVectorAdapter(&vector);
}

// Maya's vectors are rows and the SDK's are columns, so a rotation is transposed on its way.
NxMat34 toSdk(const VoMatrix<float>& pose);
VoMatrix<float> fromSdk(const NxMat34& pose);

/// The upper 3 x 3 block as it stands.
NxMat33 upperBlock(const VoMatrix<float>& matrix);

/// A shape's place inside its actor. For a rotation it is `toSdk`; a singular block counts as no rotation.
NxMat34 shapePose(const VoMatrix<float>& pose);

/// The first `count` points, or as many as there are.
std::vector<NxVec3> toSdk(const VoArray<VoPoint<float>>& points, int count);

} // namespace Vo::Physx
