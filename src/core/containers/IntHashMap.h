#pragma once

#include "core/containers/SlotPool.h"

#include <vector>

/// A map from int to int that is cleared and refilled every frame, so it keeps its memory and allocates only to grow.
class IntHashMap {
public:
    static constexpr int absent = -1;

    /// Both sizes are only where the map starts.
    explicit IntHashMap(unsigned bucketCount = 30, unsigned capacity = 100);

    /// The first value stored for a key stays.
    void insert(int key, int value);

    /// The key's value, or `absent`.
    int find(int key) const;

    unsigned size() const { return m_entries.usedCount(); }
    void clear();

private:
    struct Entry {
        int key = 0;
        int value = 0;
        int next = absent; ///< Slot of the next entry in the same bucket.
    };

    const Entry* findEntry(int key) const;
    void link(unsigned slot);
    void addBuckets();

    SlotPool<Entry> m_entries;  ///< None is ever removed, so the taken slots are the first `size()`.
    std::vector<int> m_buckets; ///< Slot of each bucket's first entry.
};
