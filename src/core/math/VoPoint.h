#pragma once

#include "core/math/VoVector.h"

namespace Vo {

/// What every homogeneous point can do, wherever its numbers are stored. `Derived` supplies `operator[]`.
template <class T, class Derived>
class VoBasePoint {
public:
    constexpr const T& x() const { return self()[0]; }
    constexpr const T& y() const { return self()[1]; }
    constexpr const T& z() const { return self()[2]; }
    constexpr const T& w() const { return self()[3]; }
    constexpr T& x() { return self()[0]; }
    constexpr T& y() { return self()[1]; }
    constexpr T& z() { return self()[2]; }
    constexpr T& w() { return self()[3]; }

    template <class Other>
    constexpr Derived& operator=(const VoBasePoint<T, Other>& other)
    {
        x() = other.x();
        y() = other.y();
        z() = other.z();
        w() = other.w();
        return self();
    }

private:
    constexpr const Derived& self() const { return static_cast<const Derived&>(*this); }
    constexpr Derived& self() { return static_cast<Derived&>(*this); }
};

/// A position that stores its components. Any view of a foreign point converts to one.
template <class T>
class VoPoint : public VoBasePoint<T, VoPoint<T>> {
public:
    constexpr VoPoint() = default;
    constexpr VoPoint(T x, T y, T z, T w = 1) : components{x, y, z, w} {}

    template <class Other>
    constexpr VoPoint(const VoBasePoint<T, Other>& other) : VoPoint(other.x(), other.y(), other.z(), other.w())
    {
    }

    template <class Vector>
    constexpr explicit VoPoint(const VoBaseVector<T, Vector>& vector) : VoPoint(vector.x(), vector.y(), vector.z())
    {
    }

    constexpr const T& operator[](int index) const { return components[index]; }
    constexpr T& operator[](int index) { return components[index]; }

    friend constexpr bool operator==(const VoPoint& a, const VoPoint& b)
    {
        return a.x() == b.x() && a.y() == b.y() && a.z() == b.z() && a.w() == b.w();
    }

private:
    T components[4] = {0, 0, 0, 1};
};

} // namespace Vo
