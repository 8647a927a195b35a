#pragma once

#include <string>

/// Bytes from their digits: "0100 ff". Blanks are for the reader.
inline std::string hex(std::string digits)
{
    std::erase(digits, ' ');
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

/// A whole take, laid out by hand. Its time stamp is 0x11223344, and of its keys 0 and 3 only the second has a block.
inline std::string takeByHand()
{
    return hex("4433221100000000 11000000") + std::string(508, '\0') +
           hex("02000000"
               "00000000 0000000000000000"
               "03000000 2402000000000000"                                // 548
               "44332211 ac731000 02000000 000000000000f03f"              // take, GlueObject, 2 frames, 1.0
               "0000803f 00000040 00004040  00008040 0000a040 0000c040"   // (1, 2, 3), (4, 5, 6)
               "0000003f 00000000 00000000  00000000 000080bf 00000000"); // (0.5, 0, 0), (0, -1, 0)
}

constexpr int handFileId = 0x11223344;
constexpr int handBlock = 548;

/// The content with some of its bytes replaced.
inline std::string patched(std::string content, std::size_t position, const std::string& digits)
{
    const std::string bytes = hex(digits);
    return content.replace(position, bytes.size(), bytes);
}
