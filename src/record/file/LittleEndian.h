/*
 * Turns numbers into little-endian bytes and back by copying their bits, reversing them on
 * big-endian machines, so both directions mirror each other.
 */
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <limits>

// The bits are copied as they are, so the file's floating-point layout is that of the machine.
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);

/// The bytes of a number as a recorded file holds them.
template <class Number>
std::array<std::byte, sizeof(Number)> toLittleEndian(Number value)
{
    auto bytes = std::bit_cast<std::array<std::byte, sizeof(Number)>>(value);
    if constexpr (std::endian::native == std::endian::big)
        std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

template <class Number>
Number fromLittleEndian(const std::byte* source)
{
    std::array<std::byte, sizeof(Number)> bytes;
    // Copying byte by byte lets the source lie at any alignment.
    std::copy_n(source, bytes.size(), bytes.begin());
    if constexpr (std::endian::native == std::endian::big)
        std::reverse(bytes.begin(), bytes.end());
    return std::bit_cast<Number>(bytes);
}
