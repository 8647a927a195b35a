#pragma once

#include <cstdint>
#include <optional>
#include <vector>

/// An image of 24-bit RGB pixels, written as big-endian TIFF 6.0 in one uncompressed strip.
class TiffImage {
public:
    /// A black image; none when the format or the memory cannot hold it.
    static std::optional<TiffImage> create(std::uint32_t width, std::uint32_t height);

    /// False when the file could not be written to its end.
    bool write(const char* path) const;

    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> pixels; ///< R, G and B; rows from the top down, each from the left
};
