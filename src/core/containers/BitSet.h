#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// A row of flags. An index beyond the end reads false and is not written.
class BitSet {
public:
    explicit BitSet(unsigned bitCount = 0) : m_count(bitCount), m_storage(bitCount / 8 + 1) {}

    unsigned bitCount() const { return m_count; }

    bool test(unsigned index) const { return index < m_count && (m_storage[index / 8] & mask(index)); }

    void set(unsigned index, bool value)
    {
        if (index < m_count)
            m_storage[index / 8] = value ? m_storage[index / 8] | mask(index) : m_storage[index / 8] & ~mask(index);
    }

    /// The first bit with that value from `start` on, wrapping once past the end; -1 when there is none.
    int findNext(unsigned start, bool value) const;

    void fill(bool value);

    /// Adds clear bits up to that count. The set never shrinks.
    void grow(unsigned bitCount);

    /// The layout that recordings store: `bitCount() / 8 + 1` bytes, least significant bit first.
    std::span<const std::uint8_t> bytes() const { return m_storage; }
    std::span<std::uint8_t> bytes() { return m_storage; }

private:
    static unsigned mask(unsigned index) { return 1u << index % 8; }

    unsigned m_count = 0;
    std::vector<std::uint8_t> m_storage;
};
