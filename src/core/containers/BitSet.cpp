#include "core/containers/BitSet.h"

#include <algorithm>
#include <utility>

int BitSet::findNext(unsigned start, bool value) const
{
    unsigned index = start;
    for (unsigned examined = 0; examined < count; ++examined, ++index) {
        if (index >= count)
            index = 0;
        if (test(index) == value)
            return int(index);
    }
    return -1;
}

void BitSet::fill(bool value)
{
    std::ranges::fill(storage, value ? 0xFF : 0);
}

void BitSet::grow(unsigned bitCount)
{
    if (bitCount < count)
        return;
    storage.resize(bitCount / 8 + 1);
    // `fill` sets the spare bits of the last byte too.
    for (unsigned index = std::exchange(count, bitCount); index < count; ++index)
        set(index, false);
}
