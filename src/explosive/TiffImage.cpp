/*
 * Holds an RGB image in memory and writes it as a TIFF file. `create` admits only sizes whose byte
 * count and offsets fit the format's 32-bit fields, and the arithmetic of the header relies on
 * that. `write` builds the whole header as a byte string, whose parts have to come out exactly at
 * the offsets fixed below, and puts the pixels after it.
 */
#include "explosive/TiffImage.h"

#include <fstream>
#include <limits>
#include <new>
#include <string>

namespace {

constexpr char software[] = "Vorund Deform Data TIFF v1.7";
constexpr std::uint32_t samplesPerPixel = 3;

// What is too long for its directory entry follows the directory, without padding.
constexpr std::uint32_t directoryOffset = 8;
// The directory starts at 8 and takes 2 bytes for its count, 15 entries of 12 bytes and 4 bytes
// for the next offset: 8 + 2 + 180 + 4 = 194. One more entry moves this and the offsets after it
// by 12.
constexpr std::uint32_t bitsPerSampleOffset = 194;
constexpr std::uint32_t xResolutionOffset = 200;
constexpr std::uint32_t yResolutionOffset = 208;
constexpr std::uint32_t softwareOffset = 216;
// `sizeof` counts the closing null, which TIFF wants in an Ascii value.
constexpr std::uint32_t pixelOffset = softwareOffset + sizeof software;

enum FieldType : std::uint16_t { Ascii = 2, Short, Long, Rational };

struct DirectoryEntry {
    std::uint16_t tag = 0;
    FieldType type = Long;
    std::uint32_t count = 1;
    std::uint32_t valueOrOffset = 0;
};

void append16(std::string& bytes, std::uint32_t value)
{
    bytes += static_cast<char>(value >> 8 & 0xff);
    bytes += static_cast<char>(value & 0xff);
}

void append32(std::string& bytes, std::uint32_t value)
{
    append16(bytes, value >> 16);
    append16(bytes, value);
}

void appendDirectory(std::string& bytes, std::uint32_t width, std::uint32_t height)
{
    // TIFF requires the entries in ascending order of their tags.
    const DirectoryEntry entries[] = {
        {254, Long, 1, 0},                                  // NewSubfileType
        {256, Long, 1, width},                              // ImageWidth
        {257, Long, 1, height},                             // ImageLength
        {258, Short, samplesPerPixel, bitsPerSampleOffset}, // BitsPerSample
        {259, Short, 1, 1},                                 // Compression: none
        {262, Short, 1, 2},                                 // PhotometricInterpretation: RGB
        {273, Long, 1, pixelOffset},                        // StripOffsets
        {277, Short, 1, samplesPerPixel},                   // SamplesPerPixel
        {278, Long, 1, height},                             // RowsPerStrip
        {279, Long, 1, width * height * samplesPerPixel},   // StripByteCounts
        {282, Rational, 1, xResolutionOffset},              // XResolution
        {283, Rational, 1, yResolutionOffset},              // YResolution
        {284, Short, 1, 1},                                 // PlanarConfiguration: chunky
        {296, Short, 1, 2},                                 // ResolutionUnit: inch
        {305, Ascii, sizeof software, softwareOffset},      // Software
    };
    append16(bytes, std::size(entries));
    for (const auto& [tag, type, count, value] : entries) {
        append16(bytes, tag);
        append16(bytes, type);
        append32(bytes, count);
        // A single Short sits in the first two of the four value bytes, so 3 is written as
        // 0x00030000. The three Shorts of BitsPerSample do not fit there, and their entry keeps a
        // plain offset.
        append32(bytes, type == Short && count == 1 ? value << 16 : value);
    }
    append32(bytes, 0); // no further directory
}

std::string header(std::uint32_t width, std::uint32_t height)
{
    std::string bytes = "MM";
    append16(bytes, 42);
    append32(bytes, directoryOffset);
    appendDirectory(bytes, width, height);
    for (const std::uint32_t bits : {8, 8, 8})
        append16(bytes, bits);
    // Two fractions of 720000 / 10000, which is 72 dots per inch each way.
    for (const std::uint32_t dotsPerInch : {720000, 10000, 720000, 10000})
        append32(bytes, dotsPerInch);
    return bytes.append(software, sizeof software);
}

bool fitsOffsets(std::uint32_t width, std::uint32_t height)
{
    // The product is taken in 64 bits, since 65536 x 65536 would wrap to 0 in 32 bits and pass the
    // test.
    return std::uint64_t{width} * height <= (std::numeric_limits<std::uint32_t>::max() - pixelOffset) / samplesPerPixel;
}

} // namespace

std::optional<TiffImage> TiffImage::create(std::uint32_t width, std::uint32_t height)
{
    if (!fitsOffsets(width, height))
        return std::nullopt;
    try {
        return TiffImage{width, height, std::vector<std::uint8_t>(width * height * samplesPerPixel)};
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

bool TiffImage::write(const char* path) const
{
    std::ofstream file(path, std::ios::binary);
    file << header(width, height);
    file.write(reinterpret_cast<const char*>(pixels.data()), std::ssize(pixels));
    // Closing flushes what is still buffered, so a disk that fills up at the end shows in `fail`
    // too.
    file.close();
    return !file.fail();
}
