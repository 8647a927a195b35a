#pragma once

namespace Vo {

/// Names the four numbers of a vector or a point, which `Derived` supplies through `operator[]`. Binding that at
/// compile time keeps them as cheap as four plain numbers.
template <class T, class Derived>
class VoComponents {
public:
    constexpr const T& x() const { return self()[0]; }
    constexpr const T& y() const { return self()[1]; }
    constexpr const T& z() const { return self()[2]; }
    constexpr const T& w() const { return self()[3]; }
    constexpr T& x() { return self()[0]; }
    constexpr T& y() { return self()[1]; }
    constexpr T& z() { return self()[2]; }
    constexpr T& w() { return self()[3]; }

protected:
    template <class Other>
    constexpr Derived& assign(const VoComponents<T, Other>& other)
    {
        x() = other.x();
        y() = other.y();
        z() = other.z();
        w() = other.w();
        return self();
    }

    constexpr const Derived& self() const { return static_cast<const Derived&>(*this); }
    constexpr Derived& self() { return static_cast<Derived&>(*this); }
};

} // namespace Vo
