#pragma once

#include <cstddef>
#include <cstdint>

namespace host {

class Node;

/// A page for the slots of nodes. A frame's dirtying, pulling and cleaning walk every slot of a node, and slots
/// that lie side by side on a few pages cost a few cache lines and page look-ups where slots scattered over the heap
/// among other nodes' cost one or two each. A node fills one page at a time, in the order its slots are made.
/// A slot keeps its own count: it may outlive its node in a data handle, and a page stays until its last slot goes.
///
/// Most nodes have a few slots, so a node's first slots go to a cell of a page that it shares with other nodes, and
/// only a node that outgrows its cell fills pages of its own: a scene of many small nodes would otherwise hold a page
/// for each of them, most of it empty.
///
/// A page is aligned to its size, so that a slot finds its page, and through it its node, from its own address. Each
/// slot starts a cache line: a slot of one line then costs one wherever it lies, where one that straddled would cost
/// two.
class alignas(64) SlotPage {
public:
    static constexpr std::size_t LineBytes = 64;
    static constexpr std::size_t PageBytes = 4096;
    /// Of a node's first slots: four lines.
    static constexpr std::size_t CellBytes = 4 * LineBytes;
    static constexpr int Cells = 15;

    /// Room from the owner's current page, or its cell, which is replaced when full or made when there is none. Slots
    /// without a node share pages of their own.
    static void* allocate(SlotPage** current, Node* owner, std::size_t size);
    static void free(void* slot) noexcept;
    /// The node that the slot was made for; null for slots made without one.
    static Node* ownerOf(const void* slot) noexcept
    {
        const SlotPage* page = of(slot);
        return page->m_shared ? page->m_cellOwners[page->cellOf(slot)] : page->m_owner;
    }

    /// No more of the owner's slots come here; the page goes with the last slot on it once no owner fills it.
    void abandon(const Node* owner) noexcept;

private:
    SlotPage() = default;
    static SlotPage* make(Node* owner, bool shared);
    static SlotPage* of(const void* slot) noexcept
    {
        return reinterpret_cast<SlotPage*>(reinterpret_cast<std::uintptr_t>(slot) & ~(PageBytes - 1));
    }
    /// A cell for the owner on the page that hands them out.
    static SlotPage* takeCell(Node* owner);
    /// Null when the owner's cell has no room left.
    void* placeInCell(const Node* owner, std::size_t space);
    int openCellOf(const Node* owner) const;
    int cellOf(const void* slot) const
    {
        return static_cast<int>((static_cast<const std::byte*>(slot) - storage()) / CellBytes);
    }
    void releaseIfDone() noexcept;
    /// The slots follow the header in its allocation.
    std::byte* storage() { return reinterpret_cast<std::byte*>(this + 1); }
    const std::byte* storage() const { return reinterpret_cast<const std::byte*>(this + 1); }

    Node* m_owner = nullptr; ///< Of a page of one node's
    std::size_t m_used = 0;  ///< Bytes, of a page of one node's
    std::size_t m_live = 0;  ///< Slots that are on the page and not yet freed
    /// No more slots come, or on a shared page no more cells are handed out.
    bool m_abandoned = false;
    bool m_shared = false;
    std::uint8_t m_cellsHanded = 0;
    std::uint16_t m_openCells = 0; ///< A bit for each cell whose owner may still add slots
    Node* m_cellOwners[Cells] = {};
    std::uint16_t m_cellUsed[Cells] = {}; ///< Bytes
};

static_assert(sizeof(SlotPage) + SlotPage::Cells * SlotPage::CellBytes <= SlotPage::PageBytes);

} // namespace host
