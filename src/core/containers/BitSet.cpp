/*
 * Searches, fills and grows a row of flags packed eight to a byte.
 */
#include "core/containers/BitSet.h"

#include <algorithm>
#include <utility>

int BitSet::findNext(unsigned start, bool value) const
{
    unsigned index = start;
    // Counting the bits examined ends the search after one round: with 10 bits and a start of 7 it
    // tests 7, 8, 9, then 0 to 6.
    for (unsigned examined = 0; examined < m_count; ++examined, ++index) {
        if (index >= m_count)
            index = 0;
        if (test(index) == value)
            return int(index);
    }
    return -1;
}

void BitSet::fill(bool value)
{
    std::ranges::fill(m_storage, value ? 0xFF : 0);
}

void BitSet::grow(unsigned bitCount)
{
    if (bitCount < m_count)
        return;
    m_storage.resize(bitCount / 8 + 1);
    // `fill` sets the spare bits of the last byte too.
    for (unsigned index = std::exchange(m_count, bitCount); index < m_count; ++index)
        set(index, false);
}
