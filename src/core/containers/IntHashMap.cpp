/*
 * Hashes ints into buckets whose entries are chained by slot number through a pool, with `absent`
 * as the end of a chain.
 */
#include "core/containers/IntHashMap.h"

#include <algorithm>
#include <utility>

IntHashMap::IntHashMap(unsigned bucketCount, unsigned capacity)
    : m_entries(capacity), m_buckets(std::max(bucketCount, 1u), absent)
{
}

void IntHashMap::insert(int key, int value)
{
    if (findEntry(key))
        return;
    // Growing once there are as many entries as buckets keeps the average chain at one entry or
    // less.
    if (size() >= m_buckets.size())
        addBuckets();
    const unsigned slot = m_entries.nextFree();
    m_entries.acquire(slot) = {key, value};
    link(slot);
}

int IntHashMap::find(int key) const
{
    const Entry* entry = findEntry(key);
    return entry ? entry->value : absent;
}

void IntHashMap::clear()
{
    m_entries.reset();
    std::ranges::fill(m_buckets, absent);
}

const IntHashMap::Entry* IntHashMap::findEntry(int key) const
{
    // The cast puts negative keys in a valid bucket too. The walk relies on `at` giving null for
    // `absent`, which becomes the largest unsigned number.
    const Entry* entry = m_entries.at(unsigned(m_buckets[unsigned(key) % m_buckets.size()]));
    while (entry && entry->key != key)
        entry = m_entries.at(unsigned(entry->next));
    return entry;
}

void IntHashMap::link(unsigned slot)
{
    Entry& entry = *m_entries.at(slot);
    entry.next = std::exchange(m_buckets[unsigned(entry.key) % m_buckets.size()], int(slot));
}

void IntHashMap::addBuckets()
{
    // An odd count spreads keys that come in even strides, as the rows of a grid do.
    m_buckets.assign(m_buckets.size() * 2 + 1, absent);
    // Linking overwrites each `next`, so the old chains need no clearing.
    for (unsigned slot = 0; slot < size(); ++slot)
        link(slot);
}
