#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace host {

struct Picture {
    using Pixel = std::array<std::uint8_t, 3>;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels; ///< Red, green, blue; top row first.

    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// Throws `std::runtime_error` if the file cannot be written.
void writePng(const Picture& picture, const std::filesystem::path& file);

} // namespace host
