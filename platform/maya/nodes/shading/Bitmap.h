#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

struct Bitmap {
    static constexpr int Channels = 4;

    unsigned width = 0;
    unsigned height = 0;
    std::vector<unsigned char> rgba; ///< Bottom row first.
};

/// Nothing if the file is missing, damaged or of an unknown format.
std::optional<Bitmap> readBitmap(const std::string& file);

} // namespace host
