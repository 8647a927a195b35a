/*
 * Hands out line-sized room for slots, first from a node's cell on a shared page and then from
 * pages of its own. The caller's page pointer is the state between calls: allocate replaces it
 * when the room runs out and abandons the old page. An abandoned page lives on until its slots are
 * freed.
 */
#include "graph/SlotPage.h"

#include <new>
#include <utility>

namespace host {
namespace {

constexpr std::size_t spaceFor(std::size_t size)
{
    // Rounds up to whole lines: 64 stays 64, and 65 becomes 128.
    return (size + SlotPage::LineBytes - 1) / SlotPage::LineBytes * SlotPage::LineBytes;
}

/// Where slots that belong to no node go: those made through a handle that outlived its node.
SlotPage* nodelessPage = nullptr;
/// The page that hands out cells, until its last is taken.
SlotPage* cellPage = nullptr;

} // namespace

SlotPage* SlotPage::make(Node* owner, bool shared)
{
    // The alignment is required: of() finds the page by clearing the low bits of a slot's address.
    SlotPage* page = new (::operator new(PageBytes, std::align_val_t(PageBytes))) SlotPage();
    page->m_owner = owner;
    page->m_shared = shared;
    return page;
}

void* SlotPage::allocate(SlotPage** current, Node* owner, std::size_t size)
{
    constexpr std::size_t capacity = PageBytes - sizeof(SlotPage);
    const std::size_t space = spaceFor(size);
    if (space > capacity)
        throw std::bad_alloc();
    // Slots without a node skip the cells and go straight to a page with a null owner.
    if (!current)
        current = &nodelessPage;
    else if (!*current && space <= CellBytes)
        *current = takeCell(owner);

    if (*current && (*current)->m_shared) {
        if (void* slot = (*current)->placeInCell(owner, space))
            return slot;
        // The pointer is cleared first, because abandoning may delete the page. With nothing
        // current, a page of the owner's own is made below.
        std::exchange(*current, nullptr)->abandon(owner);
    }
    if (*current && capacity - (*current)->m_used < space)
        std::exchange(*current, nullptr)->abandon(owner);
    if (!*current)
        *current = make(owner, false);
    SlotPage& page = **current;
    std::byte* slot = page.storage() + page.m_used;
    page.m_used += space;
    ++page.m_live;
    return slot;
}

SlotPage* SlotPage::takeCell(Node* owner)
{
    if (!cellPage)
        cellPage = make(nullptr, true);
    SlotPage* page = cellPage;
    const int cell = page->m_cellsHanded++;
    page->m_cellOwners[cell] = owner;
    page->m_openCells |= static_cast<std::uint16_t>(1u << cell);
    if (page->m_cellsHanded == Cells) {
        // The last cell is taken, but its open bit keeps the page alive while it is still empty.
        page->m_abandoned = true;
        cellPage = nullptr;
    }
    return page;
}

int SlotPage::openCellOf(const Node* owner) const
{
    // A node that is gone may have left a cell here to a node made where it was: only the open cell is the owner's.
    for (int cell = 0; cell < m_cellsHanded; ++cell)
        if (m_cellOwners[cell] == owner && (m_openCells >> cell & 1u))
            return cell;
    return -1;
}

void* SlotPage::placeInCell(const Node* owner, std::size_t space)
{
    const int cell = openCellOf(owner);
    // A cell has 256 bytes, so four slots of 64 fit and a fifth gets null.
    if (cell < 0 || m_cellUsed[cell] + space > CellBytes)
        return nullptr;
    std::byte* slot = storage() + cell * CellBytes + m_cellUsed[cell];
    m_cellUsed[cell] = static_cast<std::uint16_t>(m_cellUsed[cell] + space);
    ++m_live;
    return slot;
}

void SlotPage::free(void* slot) noexcept
{
    if (!slot)
        return;
    SlotPage* page = of(slot);
    --page->m_live;
    page->releaseIfDone();
}

// On a shared page this closes only the owner's cell. Its entry in m_cellOwners stays, as ownerOf
// still reads it for the slots left there.
void SlotPage::abandon(const Node* owner) noexcept
{
    if (!m_shared)
        m_abandoned = true;
    else if (const int cell = openCellOf(owner); cell >= 0)
        m_openCells &= static_cast<std::uint16_t>(~(1u << cell));
    releaseIfDone();
}

void SlotPage::releaseIfDone() noexcept
{
    // A shared page that still hands out cells is not abandoned, so it stays even when empty.
    if (m_abandoned && m_live == 0 && m_openCells == 0) {
        this->~SlotPage();
        ::operator delete(static_cast<void*>(this), std::align_val_t(PageBytes));
    }
}

} // namespace host
