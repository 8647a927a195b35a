/*
 * Stores four float channels, opaque black by default, with indexed access and exact comparison.
 */
#pragma once

/// Red, green, blue and opacity, each from 0 to 1.
class MColor {
public:
    constexpr MColor() = default;
    constexpr MColor(float rr, float gg, float bb = 0.0f, float aa = 1.0f) : r(rr), g(gg), b(bb), a(aa) {}
    constexpr MColor(const float rgb[3]) : r(rgb[0]), g(rgb[1]), b(rgb[2]) {}

    // Indices 0 to 2 give r, g and b; 3 and anything above give a.
    float& operator[](unsigned int i) { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }
    float operator[](unsigned int i) const { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }
    bool operator==(const MColor& other) const = default;

    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
};
