/*
 * Writes a frame as a picture, a mesh file, both or neither, depending on which folders were
 * given; the constructor prepares what the later writes rely on.
 */
#include "host/FrameWriter.h"

#include "mel/Value.h"
#include "viewport/ObjWriter.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

/// "frame.0012", and "frame.0012.5" between two frames.
std::string fileStem(double frame)
{
    constexpr std::size_t Digits = 4;
    const std::string number = mel::Value(std::abs(frame)).toString();
    // Without a decimal point, `find` gives the largest size, so the whole length is taken.
    const std::size_t wholeDigits = std::min(number.find('.'), number.size());
    // The inner minimum stops the unsigned subtraction from wrapping at five digits or more: 12345
    // gets no zeros, and -3 becomes "frame.-0003".
    return (frame < 0 ? "frame.-" : "frame.") + std::string(Digits - std::min(Digits, wholeDigits), '0') + number;
}

} // namespace

FrameWriter::FrameWriter(const Options& options)
    : m_pictureFolder(options.pictureFolder), m_meshFolder(options.meshFolder)
{
    if (!m_meshFolder.empty())
        std::filesystem::create_directories(m_meshFolder);
    if (!m_pictureFolder.empty()) {
        std::filesystem::create_directories(m_pictureFolder);
        m_viewport = Viewport::open();
    }
}

void FrameWriter::write(double frame)
{
    if (m_viewport)
        writePng(m_viewport->draw(), m_pictureFolder / (fileStem(frame) + ".png"));
    if (!m_meshFolder.empty())
        writeObj(m_meshFolder / (fileStem(frame) + ".obj"));
}

} // namespace host
