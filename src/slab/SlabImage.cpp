/*
 * Loads an image file through MImage and reduces each pixel to the mean of its first three bytes,
 * leaving out the fourth.
 */
#include "slab/SlabImage.h"

#include <maya/MImage.h>
#include <maya/MStatus.h>

std::optional<SlabImage> SlabImage::read(const MString& file)
{
    MImage image;
    unsigned width = 0;
    unsigned height = 0;
    if (!image.readFromFile(file, MImage::kByte) || !image.getSize(width, height) || width == 0 || height == 0)
        return std::nullopt;

    constexpr int bytesPerPixel = 4;
    std::vector<float> brightness(std::size_t{width} * height);
    const unsigned char* pixel = image.pixels();
    for (float& value : brightness) {
        // The divisor is 3 * 255: bytes 51, 102 and 0 give 153 / 765 = 0.2.
        value = static_cast<float>(pixel[0] + pixel[1] + pixel[2]) / 765.0f;
        pixel += bytesPerPixel;
    }
    image.release();
    return SlabImage{static_cast<int>(width), static_cast<int>(height), std::move(brightness)};
}
