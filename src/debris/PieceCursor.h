#pragma once

#include <maya/MIntArray.h>

/// How many entries of each kind one or more pieces take up in flattened mesh arrays. As a running sum it is the place
/// where the next piece begins.
struct PieceCursor {
    unsigned points = 0;
    unsigned polygons = 0;
    unsigned connects = 0;
    unsigned uvs = 0;
    unsigned uvIds = 0;

    PieceCursor& operator+=(const PieceCursor& size)
    {
        points += size.points;
        polygons += size.polygons;
        connects += size.connects;
        uvs += size.uvs;
        uvIds += size.uvIds;
        return *this;
    }

    bool operator==(const PieceCursor&) const = default;
};

/// The sum of `count` entries from `first` on, or of as many of them as there are.
inline unsigned sumOfRun(const MIntArray& values, unsigned first, unsigned count)
{
    unsigned sum = 0;
    for (unsigned i = first; i - first < count && i < values.length(); ++i)
        sum += static_cast<unsigned>(values[i]);
    return sum;
}
