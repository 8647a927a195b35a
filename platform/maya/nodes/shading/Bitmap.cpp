/*
 * Decodes an image file into 8-bit RGBA pixels, bottom row first. stb_image gets the first try and
 * libtiff opens the file when that fails, so the order in readBitmap decides which reader serves a
 * file that both understand. Either reader gives nothing, not a half-filled bitmap, when it fails.
 */
#include "nodes/shading/Bitmap.h"

#include <stb_image.h>
#include <tiffio.h>

#include <cstdint>
#include <memory>

namespace host {
namespace {

/// A damaged header can claim any size.
constexpr std::uint64_t MostPixels = 16384 * 16384;

std::optional<Bitmap> readCommonFormat(const std::string& file)
{
    int width = 0, height = 0, channelsInFile = 0;
    // Asking for Bitmap::Channels makes stb_image deliver four bytes per pixel even for a grey or
    // RGB file.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> topDown(
        stbi_load(file.c_str(), &width, &height, &channelsInFile, Bitmap::Channels), stbi_image_free);
    if (!topDown)
        return std::nullopt;

    Bitmap bitmap{static_cast<unsigned>(width), static_cast<unsigned>(height), {}};
    const std::size_t rowBytes = std::size_t{bitmap.width} * Bitmap::Channels;
    bitmap.rgba.reserve(rowBytes * bitmap.height);
    // stb_image puts the top row first, so rows are copied from the last to the first. The test
    // precedes the decrement, which lets an unsigned counter end at 0: a height of 2 takes rows 1
    // and 0.
    for (std::size_t row = bitmap.height; row-- > 0;)
        bitmap.rgba.insert(bitmap.rgba.end(), topDown.get() + row * rowBytes, topDown.get() + (row + 1) * rowBytes);
    return bitmap;
}

std::optional<Bitmap> readTiff(const std::string& file)
{
    TIFFSetErrorHandler(nullptr);
    TIFFSetWarningHandler(nullptr);
    const std::unique_ptr<TIFF, decltype(&TIFFClose)> tiff(TIFFOpen(file.c_str(), "r"), TIFFClose);
    if (!tiff)
        return std::nullopt;

    std::uint32_t width = 0, height = 0;
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
    // Widened before multiplying, because the product of two 32-bit sizes can exceed 32 bits and
    // slip under the limit. A size tag that is absent leaves its 0 and is refused here too.
    const std::uint64_t count = std::uint64_t{width} * height;
    if (count == 0 || count > MostPixels)
        return std::nullopt;

    std::vector<std::uint32_t> packed(count);
    const int stopOnError = 1;
    // The requested orientation already puts the bottom row first, so this reader needs no flip.
    if (!TIFFReadRGBAImageOriented(tiff.get(), width, height, packed.data(), ORIENTATION_BOTLEFT, stopOnError))
        return std::nullopt;

    Bitmap bitmap{width, height, {}};
    bitmap.rgba.reserve(count * Bitmap::Channels);
    for (const std::uint32_t pixel : packed)
        for (const std::uint32_t channel : {TIFFGetR(pixel), TIFFGetG(pixel), TIFFGetB(pixel), TIFFGetA(pixel)})
            bitmap.rgba.push_back(static_cast<unsigned char>(channel));
    return bitmap;
}

} // namespace

std::optional<Bitmap> readBitmap(const std::string& file)
{
    std::optional<Bitmap> bitmap = readCommonFormat(file);
    return bitmap ? std::move(bitmap) : readTiff(file);
}

} // namespace host
