/*
 * Swaps a stdio stream for one in memory and points the matching iostream at it too, so that text
 * from both lands in one buffer in the order written.
 */
#include "support/CapturedStream.h"

#include <cstdlib>
#include <utility>

namespace support {

CapturedStream::CapturedStream(std::FILE*& file, std::ostream& stream) : m_file(file), m_stream(stream)
{
    std::fflush(file);
    m_realFile = std::exchange(file, open_memstream(&m_text, &m_length));
    m_realBuffer = stream.rdbuf(this);
}

CapturedStream::~CapturedStream()
{
    m_stream.rdbuf(m_realBuffer);
    // Closing the memory stream brings m_text and m_length up to date; the buffer stays ours to
    // free.
    std::fclose(std::exchange(m_file, m_realFile));
    if (m_showsAtEnd)
        std::fwrite(m_text, 1, m_length, m_file);
    std::fflush(m_file);
    std::free(m_text);
}

std::string CapturedStream::take()
{
    // m_length is current only after a flush.
    std::fflush(m_file);
    const std::size_t start = std::exchange(m_taken, m_length);
    return {m_text + start, m_length - start};
}

CapturedStream::int_type CapturedStream::overflow(int_type character)
{
    return character == traits_type::eof() ? 0 : std::fputc(character, m_file);
}

std::streamsize CapturedStream::xsputn(const char* text, std::streamsize count)
{
    return static_cast<std::streamsize>(std::fwrite(text, 1, count, m_file));
}

} // namespace support
