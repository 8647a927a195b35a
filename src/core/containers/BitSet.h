#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// A row of flags. An index beyond the end reads false and is not written.
class BitSet {
public:
    explicit BitSet(unsigned bitCount = 0) : count(bitCount), storage(bitCount / 8 + 1) {}

    unsigned bitCount() const { return count; }

    bool test(unsigned index) const { return index < count && (storage[index / 8] & mask(index)); }

    void set(unsigned index, bool value)
    {
        if (index < count)
            storage[index / 8] = value ? storage[index / 8] | mask(index) : storage[index / 8] & ~mask(index);
    }

    /// The first bit with that value from `start` on, wrapping once past the end; -1 when there is none.
    int findNext(unsigned start, bool value) const;

    void fill(bool value);

    /// Adds clear bits up to that count. The set never shrinks.
    void grow(unsigned bitCount);

    /// The layout that recordings store: `bitCount() / 8 + 1` bytes, least significant bit first.
    std::span<const std::uint8_t> bytes() const { return storage; }
    std::span<std::uint8_t> bytes() { return storage; }

private:
    static unsigned mask(unsigned index) { return 1u << index % 8; }

    unsigned count;
    std::vector<std::uint8_t> storage;
};
