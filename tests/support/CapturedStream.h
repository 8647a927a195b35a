#pragma once

#include <cstdio>
#include <ostream>
#include <streambuf>
#include <string>

namespace support {

/// Collects what is written to a standard stream through stdio or iostreams. The file descriptor is left alone, so
/// that a sanitizer's last words are never lost.
class CapturedStream : private std::streambuf {
public:
    CapturedStream(std::FILE*& file, std::ostream& stream);
    CapturedStream(const CapturedStream&) = delete;
    ~CapturedStream() override;

    /// What is new since the last call.
    std::string take();
    /// All of it, taken or not, goes to the real stream when the capture ends.
    void showAtEnd() { m_showsAtEnd = true; }

private:
    int_type overflow(int_type character) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;

    std::FILE*& m_file;
    std::ostream& m_stream;
    std::FILE* m_realFile = nullptr;
    std::streambuf* m_realBuffer = nullptr;
    char* m_text = nullptr;
    std::size_t m_length = 0;
    std::size_t m_taken = 0;
    bool m_showsAtEnd = false;
};

} // namespace support
