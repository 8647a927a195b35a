#pragma once

#include "core/math/VoComponents.h"

#include <cmath>

namespace Vo {

template <class T>
class VoVector;
template <class T, class Derived>
class VoBasePoint;

/// What every four-component vector can do, wherever its numbers are stored. The operators pass on the left w.
template <class T, class Derived>
class VoBaseVector : public VoComponents<T, Derived> {
public:
    using VoComponents<T, Derived>::x;
    using VoComponents<T, Derived>::y;
    using VoComponents<T, Derived>::z;
    using VoComponents<T, Derived>::w;

    template <class Other>
    constexpr Derived& operator=(const VoBaseVector<T, Other>& other)
    {
        return this->assign(other);
    }

    constexpr VoVector<T> operator*(T s) const { return {x() * s, y() * s, z() * s, w()}; }
    constexpr VoVector<T> operator/(T s) const { return {x() / s, y() / s, z() / s, w()}; }
    constexpr VoVector<T> operator+(const VoVector<T>& b) const { return {x() + b.x(), y() + b.y(), z() + b.z(), w()}; }
    constexpr VoVector<T> operator-(const VoVector<T>& b) const { return {x() - b.x(), y() - b.y(), z() - b.z(), w()}; }

    constexpr T dot(const VoVector<T>& b) const { return x() * b.x() + y() * b.y() + z() * b.z(); }
    T length() const { return std::sqrt(dot(self())); }

    constexpr VoVector<T> cross(const VoVector<T>& b) const
    {
        return {y() * b.z() - z() * b.y(), z() * b.x() - x() * b.z(), x() * b.y() - y() * b.x()};
    }

private:
    using VoComponents<T, Derived>::self;
};

/// A direction, velocity or force that stores its components. Any view of a foreign vector converts to one.
template <class T>
class VoVector : public VoBaseVector<T, VoVector<T>> {
public:
    constexpr VoVector() = default;
    constexpr VoVector(T x, T y, T z, T w = 0) : m_components{x, y, z, w} {}

    template <class Other>
    constexpr VoVector(const VoBaseVector<T, Other>& other) : VoVector(other.x(), other.y(), other.z(), other.w())
    {
    }

    /// The homogeneous divide. A point at infinity (w = 0) keeps its coordinates.
    template <class Point>
    constexpr explicit VoVector(const VoBasePoint<T, Point>& point) : VoVector(point.x(), point.y(), point.z())
    {
        if (point.w() != 1 && point.w() != 0)
            *this = *this / point.w();
    }

    constexpr const T& operator[](int index) const { return m_components[index]; }
    constexpr T& operator[](int index) { return m_components[index]; }

    friend constexpr bool operator==(const VoVector& a, const VoVector& b)
    {
        return a.x() == b.x() && a.y() == b.y() && a.z() == b.z() && a.w() == b.w();
    }

private:
    T m_components[4] = {};
};

} // namespace Vo
