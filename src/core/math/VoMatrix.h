#pragma once

#include "core/math/VoVector.h"

#include <cmath>

namespace Vo {

template <class T>
class VoMatrix;

/// What every 4 x 4 matrix can do, wherever its numbers are stored. `Derived` supplies `operator()(row, column)`.
/// As in Maya, points are rows: the translation is row 3, and `a * b` applies a first.
template <class T, class Derived>
class VoBaseMatrix {
public:
    template <class Other>
    constexpr Derived& operator=(const VoBaseMatrix<T, Other>& other)
    {
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                self()(row, column) = static_cast<const Other&>(other)(row, column);
        return self();
    }

    constexpr VoVector<T> translation() const { return {self()(3, 0), self()(3, 1), self()(3, 2)}; }

    constexpr void setTranslation(const VoVector<T>& translation)
    {
        for (int axis = 0; axis < 3; ++axis)
            self()(3, axis) = translation[axis];
    }

    constexpr VoMatrix<T> operator*(const VoMatrix<T>& b) const
    {
        const Derived& a = self();
        VoMatrix<T> product;
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k)
                product(j, k) = a(j, 0) * b(0, k) + a(j, 1) * b(1, k) + a(j, 2) * b(2, k) + a(j, 3) * b(3, k);
        return product;
    }

    /// The signed determinant of what is left without that row and column.
    constexpr T cofactor(int row, int column) const
    {
        const auto m = [&](int r, int c) { return self()((row + r) % 4, (column + c) % 4); };
        const T rest = m(1, 1) * (m(2, 2) * m(3, 3) - m(2, 3) * m(3, 2)) -
                       m(1, 2) * (m(2, 1) * m(3, 3) - m(2, 3) * m(3, 1)) +
                       m(1, 3) * (m(2, 1) * m(3, 2) - m(2, 2) * m(3, 1));
        return (row + column) % 2 == 0 ? rest : -rest;
    }

    constexpr T determinant() const
    {
        T sum = 0;
        for (int column = 0; column < 4; ++column)
            if (self()(0, column) != 0)
                sum += self()(0, column) * cofactor(0, column);
        return sum;
    }

    /// Inverts the matrix in place. One that is singular, or nearly, stays as it is.
    Derived& inverse()
    {
        const T d = determinant();
        if (std::abs(d) < 1e-7)
            return self();
        const VoMatrix<T> original = *this;
        const T scale = 1 / d;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                self()(column, row) = original.cofactor(row, column) * scale;
        return self();
    }

private:
    constexpr const Derived& self() const { return static_cast<const Derived&>(*this); }
    constexpr Derived& self() { return static_cast<Derived&>(*this); }
};

/// A pose that stores its sixteen elements; the identity to begin with.
template <class T>
class VoMatrix : public VoBaseMatrix<T, VoMatrix<T>> {
public:
    constexpr VoMatrix() = default;

    template <class Other>
    constexpr VoMatrix(const VoBaseMatrix<T, Other>& other)
    {
        VoBaseMatrix<T, VoMatrix>::template operator=<Other>(other);
    }

    constexpr const T& operator()(int row, int column) const { return m_matrix[row][column]; }
    constexpr T& operator()(int row, int column) { return m_matrix[row][column]; }

    friend constexpr bool operator==(const VoMatrix& a, const VoMatrix& b)
    {
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                if (a(row, column) != b(row, column))
                    return false;
        return true;
    }

private:
    T m_matrix[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

} // namespace Vo
