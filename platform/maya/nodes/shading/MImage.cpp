/*
 * Loads a picture into the image object through host::readBitmap and hands out its size and bytes.
 * An empty pixel vector stands for "no image" in both getSize and pixels.
 */
#include "graph/Status.h"
#include "nodes/shading/Bitmap.h"

#include <maya/MImage.h>
#include <maya/MString.h>

MStatus MImage::readFromFile(MString pathname, MPixelType)
{
    // Released before reading, so a failed read leaves an empty image instead of the previous
    // picture.
    release();
    std::optional<host::Bitmap> bitmap = host::readBitmap(pathname.asChar());
    if (!bitmap)
        return MS::kFailure;
    m_width = bitmap->width;
    m_height = bitmap->height;
    m_pixels = std::move(bitmap->rgba);
    return MS::kSuccess;
}

MStatus MImage::getSize(unsigned int& width, unsigned int& height) const
{
    width = m_width;
    height = m_height;
    return host::statusOf(!m_pixels.empty());
}

unsigned char* MImage::pixels() const
{
    return m_pixels.empty() ? nullptr : m_pixels.data();
}

MStatus MImage::release()
{
    *this = MImage();
    return MS::kSuccess;
}
