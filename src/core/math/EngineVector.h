#pragma once

#include "core/math/Adapter.h"
#include "core/math/VoVector.h"

#include <utility>

namespace Vo {

/// A view of a physics engine's vector of three indexed floats. The w is the view's own; an index outside 0 to 3
/// gives x.
template <class Foreign>
class EngineVectorAdapter : public VoBaseVector<float, EngineVectorAdapter<Foreign>>, public Adapter<Foreign> {
public:
    using Adapter<Foreign>::Adapter;

    const float& operator[](int index) const { return component(*this->m_wrapped, m_ownW, index); }
    float& operator[](int index) { return const_cast<float&>(std::as_const(*this)[index]); }

    static const float& component(const Foreign& v, const float& w, int index)
    {
        return index == 3 ? w : v[index == 1 || index == 2 ? index : 0];
    }

private:
    float m_ownW = 0;
};

/// A `Vo` vector kept as the vector that the engine's calls take.
template <class Foreign>
class EngineVector : public VoBaseVector<float, EngineVector<Foreign>> {
public:
    explicit EngineVector(const VoVector<float>& v) : value(v.x(), v.y(), v.z()), m_ownW(v.w()) {}

    const float& operator[](int index) const { return EngineVectorAdapter<Foreign>::component(value, m_ownW, index); }
    float& operator[](int index) { return const_cast<float&>(std::as_const(*this)[index]); }

    Foreign value;

private:
    float m_ownW = 0;
};

} // namespace Vo
