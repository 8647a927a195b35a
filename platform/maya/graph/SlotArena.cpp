/*
 * Places a node's slots one after another in a single block and falls back to the heap when it is
 * full. The header before each slot tells free which of the two it came from. The block is
 * released once it is abandoned and its count of live slots is zero, whichever happens last.
 */
#include "graph/SlotArena.h"

#include <new>

namespace host {
namespace {

/// Before each slot: the block it lies in, or null for one on the heap.
struct alignas(std::max_align_t) Header {
    SlotArena* arena = nullptr;
};

constexpr std::size_t roundedUp(std::size_t size)
{
    // With an alignment of 16, a size of 20 becomes 32, so the next header is aligned too.
    return (size + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);
}

constexpr std::size_t spaceFor(std::size_t size)
{
    return sizeof(Header) + roundedUp(size);
}

Header* headerOf(void* slot)
{
    return static_cast<Header*>(slot) - 1;
}

} // namespace

SlotArena* SlotArena::make(std::size_t slotCount, std::size_t slotSize)
{
    const std::size_t capacity = slotCount * spaceFor(slotSize);
    void* block = ::operator new(sizeof(SlotArena) + capacity);
    return new (block) SlotArena(capacity);
}

void* SlotArena::allocate(SlotArena* arena, std::size_t size)
{
    const std::size_t space = spaceFor(size);
    Header* header = nullptr;
    if (arena && arena->m_capacity - arena->m_used >= space) {
        header = reinterpret_cast<Header*>(arena->storage() + arena->m_used);
        // This only grows: the room of a freed slot is not handed out again.
        arena->m_used += space;
        ++arena->m_live;
    } else {
        header = static_cast<Header*>(::operator new(space));
        arena = nullptr;
    }
    return new (header) Header{arena} + 1;
}

void SlotArena::free(void* slot) noexcept
{
    if (!slot)
        return;
    Header* header = headerOf(slot);
    if (SlotArena* arena = header->arena) {
        --arena->m_live;
        // This may delete the arena, so nothing may touch it afterwards.
        arena->releaseIfDone();
    } else {
        ::operator delete(header);
    }
}

void SlotArena::abandon() noexcept
{
    m_abandoned = true;
    releaseIfDone();
}

void SlotArena::releaseIfDone() noexcept
{
    if (m_abandoned && m_live == 0) {
        this->~SlotArena();
        ::operator delete(static_cast<void*>(this));
    }
}

} // namespace host
