#pragma once

#include "core/containers/BitSet.h"

#include <vector>

/// Records addressed by slot number, each slot free or taken. They move when the pool grows: keep numbers, never
/// addresses.
template <class T>
class SlotPool {
public:
    explicit SlotPool(unsigned capacity = 0) : m_slots(capacity), m_taken(capacity) {}

    unsigned capacity() const { return unsigned(m_slots.size()); }
    unsigned usedCount() const { return m_used; }

    /// The record in that slot, free or taken; null beyond the capacity.
    const T* at(unsigned slot) const { return slot < capacity() ? &m_slots[slot] : nullptr; }
    T* at(unsigned slot) { return slot < capacity() ? &m_slots[slot] : nullptr; }

    /// Takes that slot, making room for it if need be.
    T& acquire(unsigned slot)
    {
        reserve(slot + 1);
        m_lastSlot = slot;
        if (!m_taken.test(slot)) {
            m_taken.set(slot, true);
            ++m_used;
        }
        return m_slots[slot];
    }

    /// The next free slot after the one last handled; a full pool grows. The slot stays free until it is acquired.
    unsigned nextFree()
    {
        m_lastSlot = m_used < capacity() ? unsigned(m_taken.findNext(m_lastSlot, false)) : grow();
        return m_lastSlot;
    }

    /// Adds a batch of free slots and returns the first.
    unsigned grow()
    {
        m_lastSlot = capacity();
        reserve(capacity() + growthStep);
        return m_lastSlot;
    }

    void reserve(unsigned slotCount)
    {
        if (slotCount <= capacity())
            return;
        m_slots.resize(slotCount);
        m_taken.grow(slotCount);
    }

    /// Frees every slot and keeps the memory.
    void reset()
    {
        m_taken.fill(false);
        m_used = m_lastSlot = 0;
    }

private:
    static constexpr unsigned growthStep = 100;

    std::vector<T> m_slots;
    BitSet m_taken;
    unsigned m_used = 0; ///< The number of bits set in `m_taken`.
    unsigned m_lastSlot = 0;
};
