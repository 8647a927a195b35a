#pragma once

#include "core/math/VoVector.h"

namespace Vo {

/// What every homogeneous point can do, wherever its numbers are stored.
template <class T, class Derived>
class VoBasePoint : public VoComponents<T, Derived> {
public:
    template <class Other>
    constexpr Derived& operator=(const VoBasePoint<T, Other>& other)
    {
        return this->assign(other);
    }
};

/// A position that stores its components. Any view of a foreign point converts to one.
template <class T>
class VoPoint : public VoBasePoint<T, VoPoint<T>> {
public:
    constexpr VoPoint() = default;
    constexpr VoPoint(T x, T y, T z, T w = 1) : m_components{x, y, z, w} {}

    template <class Other>
    constexpr VoPoint(const VoBasePoint<T, Other>& other) : VoPoint(other.x(), other.y(), other.z(), other.w())
    {
    }

    template <class Vector>
    constexpr explicit VoPoint(const VoBaseVector<T, Vector>& vector) : VoPoint(vector.x(), vector.y(), vector.z())
    {
    }

    constexpr const T& operator[](int index) const { return m_components[index]; }
    constexpr T& operator[](int index) { return m_components[index]; }

    friend constexpr bool operator==(const VoPoint& a, const VoPoint& b)
    {
        return a.x() == b.x() && a.y() == b.y() && a.z() == b.z() && a.w() == b.w();
    }

private:
    T m_components[4] = {0, 0, 0, 1};
};

} // namespace Vo
