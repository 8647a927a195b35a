#pragma once

/// A texture coordinate. On the skin, u runs along the rail and v around the profile.
struct SweepUV {
    float u = 0.0f;
    float v = 0.0f;

    SweepUV operator+(const SweepUV& other) const { return {u + other.u, v + other.v}; }
    SweepUV operator-(const SweepUV& other) const { return {u - other.u, v - other.v}; }
    SweepUV operator*(float factor) const { return {u * factor, v * factor}; }
    SweepUV operator/(float divisor) const { return {u / divisor, v / divisor}; }
};

/// Texture space is spread over lengths that a flat profile or a collapsed rail does not have; those map to 0.
template <class Number>
Number quotientOrZero(Number dividend, Number divisor)
{
    return divisor == 0 ? Number(0) : dividend / divisor;
}
