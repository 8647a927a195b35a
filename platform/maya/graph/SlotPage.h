#pragma once

#include <cstddef>
#include <cstdint>

namespace host {

class Node;

/// A page for the slots of one node. A frame's dirtying, pulling and cleaning walk every slot of a node, and slots
/// that lie side by side on a few pages cost a few cache lines and page look-ups where slots scattered over the heap
/// among other nodes' cost one or two each. A node fills one page at a time, in the order its slots are made.
/// A slot keeps its own count: it may outlive its node in a data handle, and a page stays until its last slot goes.
///
/// A page is aligned to its size, so that a slot finds its page, and through it its node, from its own address. Each
/// slot starts a cache line: a slot of one line then costs one wherever it lies, where one that straddled would cost
/// two.
class alignas(64) SlotPage {
public:
    static constexpr std::size_t LineBytes = 64;
    static constexpr std::size_t PageBytes = 4096;

    /// Room from the owner's current page, which is replaced when full or made when there is none. Slots without a
    /// node share pages of their own.
    static void* allocate(SlotPage** current, Node* owner, std::size_t size);
    static void free(void* slot) noexcept;
    /// The node that the slot was made for; null for slots made without one.
    static Node* ownerOf(const void* slot) noexcept { return of(slot)->m_owner; }

    /// No more slots come here; the page goes with the last slot on it.
    void abandon() noexcept;

private:
    SlotPage() = default;
    static SlotPage* make(Node* owner);
    static SlotPage* of(const void* slot) noexcept
    {
        return reinterpret_cast<SlotPage*>(reinterpret_cast<std::uintptr_t>(slot) & ~(PageBytes - 1));
    }
    void releaseIfDone() noexcept;
    /// The slots follow the header in its allocation.
    std::byte* storage() { return reinterpret_cast<std::byte*>(this + 1); }

    Node* m_owner = nullptr;
    std::size_t m_used = 0; ///< Bytes
    std::size_t m_live = 0; ///< Slots that are on the page and not yet freed
    bool m_abandoned = false;
};

} // namespace host
