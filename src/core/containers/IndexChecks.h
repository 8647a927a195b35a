#pragma once

#include <maya/MIntArray.h>

#include <cstdint>

// For arrays that come from a file.

/// Whether no count is negative, and together they make `total`.
inline bool addsUpTo(const MIntArray& counts, unsigned total)
{
    std::int64_t sum = 0;
    for (unsigned i = 0; i < counts.length(); ++i) {
        if (counts[i] < 0)
            return false;
        sum += counts[i];
    }
    return sum == total;
}

/// Whether `count` indices from `first` on all lie in [0, bound).
inline bool runIsBelow(const MIntArray& indices, unsigned first, unsigned count, unsigned bound)
{
    for (unsigned i = first; i < first + count; ++i)
        if (static_cast<unsigned>(indices[i]) >= bound)
            return false;
    return true;
}
