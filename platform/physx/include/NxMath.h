#pragma once

#include <cmath>
#include <cstdint>

using NxU8 = std::uint8_t;
using NxU16 = std::uint16_t;
using NxU32 = std::uint32_t;
using NxReal = float;

class NxVec3 {
public:
    NxVec3() = default;
    NxVec3(NxReal x, NxReal y, NxReal z) : x(x), y(y), z(z) {}

    const NxReal& operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    NxVec3 operator+(const NxVec3& v) const { return {x + v.x, y + v.y, z + v.z}; }
    NxVec3 operator-(const NxVec3& v) const { return {x - v.x, y - v.y, z - v.z}; }
    NxVec3 operator*(NxReal s) const { return {x * s, y * s, z * s}; }
    NxReal dot(const NxVec3& v) const { return x * v.x + y * v.y + z * v.z; }
    NxReal magnitude() const { return std::sqrt(dot(*this)); }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    /// Returns the former length. A zero vector stays as it is.
    NxReal normalize()
    {
        const NxReal length = magnitude();
        if (length != 0)
            *this = *this * (1 / length);
        return length;
    }

    NxReal x = 0;
    NxReal y = 0;
    NxReal z = 0;
};

/// Acts on column vectors; starts as the identity.
class NxMat33 {
public:
    NxReal& operator()(int row, int column) { return elements[row][column]; }
    NxReal operator()(int row, int column) const { return elements[row][column]; }
    NxVec3 getRow(int row) const { return {elements[row][0], elements[row][1], elements[row][2]}; }
    bool isFinite() const { return getRow(0).isFinite() && getRow(1).isFinite() && getRow(2).isFinite(); }

    /// A singular matrix gives the identity and false.
    bool getInverse(NxMat33& inverse) const;

private:
    NxReal elements[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
};

/// The pose that takes p to M p + t.
class NxMat34 {
public:
    NxMat34() = default;
    NxMat34(const NxMat33& rotation, const NxVec3& translation) : M(rotation), t(translation) {}

    bool isFinite() const { return M.isFinite() && t.isFinite(); }

    NxMat33 M;
    NxVec3 t;
};
