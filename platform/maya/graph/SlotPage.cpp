#include "graph/SlotPage.h"

#include <new>
#include <utility>

namespace host {
namespace {

constexpr std::size_t spaceFor(std::size_t size)
{
    return (size + SlotPage::LineBytes - 1) / SlotPage::LineBytes * SlotPage::LineBytes;
}

/// Where slots that belong to no node go: those made through a handle that outlived its node.
SlotPage* nodelessPage = nullptr;

} // namespace

SlotPage* SlotPage::make(Node* owner)
{
    SlotPage* page = new (::operator new(PageBytes, std::align_val_t(PageBytes))) SlotPage();
    page->m_owner = owner;
    return page;
}

void* SlotPage::allocate(SlotPage** current, Node* owner, std::size_t size)
{
    constexpr std::size_t capacity = PageBytes - sizeof(SlotPage);
    const std::size_t space = spaceFor(size);
    if (space > capacity)
        throw std::bad_alloc();
    if (!current)
        current = &nodelessPage;

    if (*current && capacity - (*current)->m_used < space)
        std::exchange(*current, nullptr)->abandon();
    if (!*current)
        *current = make(owner);
    SlotPage& page = **current;
    std::byte* slot = page.storage() + page.m_used;
    page.m_used += space;
    ++page.m_live;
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

void SlotPage::abandon() noexcept
{
    m_abandoned = true;
    releaseIfDone();
}

void SlotPage::releaseIfDone() noexcept
{
    if (m_abandoned && m_live == 0) {
        this->~SlotPage();
        ::operator delete(static_cast<void*>(this), std::align_val_t(PageBytes));
    }
}

} // namespace host
