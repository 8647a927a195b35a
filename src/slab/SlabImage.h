#pragma once

#include <maya/MString.h>

#include <optional>
#include <vector>

/// The brightness of an image file's pixels, from 0 to 1. Columns run along U and rows along V.
struct SlabImage {
    int width = 0;
    int height = 0;
    std::vector<float> brightness; ///< row by row

    /// Nothing when the file cannot be read or has no pixels.
    static std::optional<SlabImage> read(const MString& file);
};
