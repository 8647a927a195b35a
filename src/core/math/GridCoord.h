#pragma once

/// A cell of a grid, or a step between two cells.
struct GridCoord {
    int x = 0;
    int y = 0;

    constexpr GridCoord() = default;
    constexpr GridCoord(int x, int y) : x(x), y(y) {}

    constexpr GridCoord& operator+=(GridCoord step) { return *this = *this + step; }
    constexpr GridCoord operator+(GridCoord step) const { return {x + step.x, y + step.y}; }
    constexpr bool operator==(const GridCoord&) const = default;
};
