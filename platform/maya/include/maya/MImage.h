#pragma once

#include <maya/MStatus.h>

#include <vector>

class MString;

/// An image file's pixels: four bytes each (red, green, blue, alpha), bottom row first, whatever the file holds.
class MImage {
public:
    enum MPixelType { kUnknown, kByte };

    /// Reads PNG, JPEG, BMP, TGA, GIF, PSD, PNM or TIFF. A failure leaves the image empty.
    MStatus readFromFile(MString pathname, MPixelType type = kByte);
    MStatus getSize(unsigned int& width, unsigned int& height) const;
    /// Null while the image is empty.
    unsigned char* pixels() const;
    MStatus release();

private:
    unsigned int m_width = 0;
    unsigned int m_height = 0;
    mutable std::vector<unsigned char> m_pixels;
};
