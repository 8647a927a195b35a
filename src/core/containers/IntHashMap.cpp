#include "core/containers/IntHashMap.h"

#include <algorithm>
#include <utility>

IntHashMap::IntHashMap(unsigned bucketCount, unsigned capacity)
    : entries(capacity), buckets(std::max(bucketCount, 1u), absent)
{
}

void IntHashMap::insert(int key, int value)
{
    if (findEntry(key))
        return;
    if (size() >= buckets.size())
        addBuckets();
    const unsigned slot = entries.nextFree();
    entries.acquire(slot) = {key, value};
    link(slot);
}

int IntHashMap::find(int key) const
{
    const Entry* entry = findEntry(key);
    return entry ? entry->value : absent;
}

void IntHashMap::clear()
{
    entries.reset();
    std::ranges::fill(buckets, absent);
}

const IntHashMap::Entry* IntHashMap::findEntry(int key) const
{
    const Entry* entry = entries.at(unsigned(buckets[unsigned(key) % buckets.size()]));
    while (entry && entry->key != key)
        entry = entries.at(unsigned(entry->next));
    return entry;
}

void IntHashMap::link(unsigned slot)
{
    Entry& entry = *entries.at(slot);
    entry.next = std::exchange(buckets[unsigned(entry.key) % buckets.size()], int(slot));
}

void IntHashMap::addBuckets()
{
    // An odd count spreads keys that come in even strides, as the rows of a grid do.
    buckets.assign(buckets.size() * 2 + 1, absent);
    for (unsigned slot = 0; slot < size(); ++slot)
        link(slot);
}
