#include "viewport/Picture.h"

#include <stb_image_write.h>

#include <fstream>
#include <stdexcept>

namespace host {

void writePng(const Picture& picture, const std::filesystem::path& file)
{
    // Trying every filter on every row takes longer than drawing the picture; "up" suits smooth shading.
    stbi_write_force_png_filter = 2;
    stbi_write_png_compression_level = 5;

    std::ofstream stream(file, std::ios::binary);
    const auto append = [](void* context, void* bytes, int count) {
        static_cast<std::ofstream*>(context)->write(static_cast<const char*>(bytes), count);
    };
    const bool encoded = stbi_write_png_to_func(append, &stream, picture.width, picture.height, sizeof(Picture::Pixel),
                                                picture.pixels.data(), 0);
    if (!encoded || !stream.flush())
        throw std::runtime_error("Cannot write " + file.string());
}

} // namespace host
