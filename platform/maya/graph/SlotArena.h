#pragma once

#include <cstddef>

namespace host {

/// One block for the slots of a node. A frame's dirtying, pulling and cleaning walk every slot of a node, and slots
/// that lie side by side cost a few cache lines where slots scattered over the heap cost one or two each.
/// A slot keeps its own count: it may outlive its node in a data handle, and the block stays until its last slot goes.
class alignas(std::max_align_t) SlotArena {
public:
    /// Room for that many slots of that size.
    static SlotArena* make(std::size_t slotCount, std::size_t slotSize);
    /// From the block while it has room, and from the heap after that or without a block.
    static void* allocate(SlotArena* arena, std::size_t size);
    static void free(void* slot) noexcept;

    /// Its node is gone; the block goes with the last slot in it.
    void abandon() noexcept;

private:
    explicit SlotArena(std::size_t capacity) : m_capacity(capacity) {}
    void releaseIfDone() noexcept;
    /// The slots follow the arena in its allocation.
    std::byte* storage() { return reinterpret_cast<std::byte*>(this + 1); }

    std::size_t m_capacity = 0; ///< Bytes
    std::size_t m_used = 0;
    std::size_t m_live = 0; ///< Slots that are in the block and not yet freed
    bool m_abandoned = false;
};

} // namespace host
