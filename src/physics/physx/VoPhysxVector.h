#pragma once

#include "core/math/Adapter.h"
#include "core/math/VoVector.h"

#include <NxPhysics.h>

#include <utility>

namespace Vo::Physx {

/// A view of an SDK vector, which has no w: that is the view's own. An index outside 0 to 3 gives x.
class VoPhysxVectorAdapter : public VoBaseVector<float, VoPhysxVectorAdapter>, public Adapter<NxVec3> {
public:
    using Adapter::Adapter;

    const float& operator[](int index) const { return component(*wrapped, m_w, index); }
    float& operator[](int index) { return const_cast<float&>(std::as_const(*this)[index]); }

    static const float& component(const NxVec3& v, const float& w, int index)
    {
        return index == 1 ? v.y : index == 2 ? v.z : index == 3 ? w : v.x;
    }

private:
    float m_w = 0.0f;
};

/// A `Vo` vector kept as the vector that an SDK call takes.
class VoPhysxVector : public VoBaseVector<float, VoPhysxVector> {
public:
    explicit VoPhysxVector(const VoVector<float>& v) : value(v.x(), v.y(), v.z()), m_w(v.w()) {}

    const float& operator[](int index) const { return VoPhysxVectorAdapter::component(value, m_w, index); }
    float& operator[](int index) { return const_cast<float&>(std::as_const(*this)[index]); }

    NxVec3 value;

private:
    float m_w = 0.0f;
};

} // namespace Vo::Physx
