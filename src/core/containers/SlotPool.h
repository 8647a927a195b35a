#pragma once

#include "core/containers/BitSet.h"

#include <vector>

/// Records addressed by slot number, each slot free or taken. They move when the pool grows: keep numbers, never
/// addresses.
template <class T>
class SlotPool {
public:
    explicit SlotPool(unsigned capacity = 0) : slots(capacity), taken(capacity) {}

    unsigned capacity() const { return unsigned(slots.size()); }
    unsigned usedCount() const { return used; }

    /// The record in that slot, free or taken; null beyond the capacity.
    const T* at(unsigned slot) const { return slot < capacity() ? &slots[slot] : nullptr; }
    T* at(unsigned slot) { return slot < capacity() ? &slots[slot] : nullptr; }

    /// Takes that slot, making room for it if need be.
    T& acquire(unsigned slot)
    {
        reserve(slot + 1);
        lastSlot = slot;
        if (!taken.test(slot)) {
            taken.set(slot, true);
            ++used;
        }
        return slots[slot];
    }

    /// The next free slot after the one last handled; a full pool grows. The slot stays free until it is acquired.
    unsigned nextFree()
    {
        lastSlot = used < capacity() ? unsigned(taken.findNext(lastSlot, false)) : grow();
        return lastSlot;
    }

    /// Adds a batch of free slots and returns the first.
    unsigned grow()
    {
        lastSlot = capacity();
        reserve(capacity() + growthStep);
        return lastSlot;
    }

    void reserve(unsigned slotCount)
    {
        if (slotCount <= capacity())
            return;
        slots.resize(slotCount);
        taken.grow(slotCount);
    }

    /// Frees every slot and keeps the memory.
    void reset()
    {
        taken.fill(false);
        used = lastSlot = 0;
    }

private:
    static constexpr unsigned growthStep = 100;

    std::vector<T> slots;
    BitSet taken;
    unsigned used = 0; ///< The number of bits set in `taken`.
    unsigned lastSlot = 0;
};
