#include "graph/SlotPage.h"

#include <new>
#include <utility>

namespace host {
namespace {

/// Before each slot: the page it lies on, or null for one on the heap.
struct alignas(std::max_align_t) Header {
    SlotPage* page = nullptr;
};

constexpr std::size_t spaceFor(std::size_t size)
{
    constexpr std::size_t alignment = alignof(std::max_align_t);
    return sizeof(Header) + (size + alignment - 1) / alignment * alignment;
}

} // namespace

SlotPage* SlotPage::make()
{
    // Aligned, so that the page takes one entry of the processor's page table cache.
    return new (::operator new(PageBytes, std::align_val_t(PageBytes))) SlotPage();
}

void* SlotPage::allocate(SlotPage** current, std::size_t size)
{
    constexpr std::size_t capacity = PageBytes - sizeof(SlotPage);
    const std::size_t space = spaceFor(size);
    if (!current || space > capacity)
        return new (::operator new(space)) Header{nullptr} + 1;

    if (*current && capacity - (*current)->m_used < space)
        std::exchange(*current, nullptr)->abandon();
    if (!*current)
        *current = make();
    SlotPage& page = **current;
    auto* header = new (page.storage() + page.m_used) Header{&page};
    page.m_used += space;
    ++page.m_live;
    return header + 1;
}

void SlotPage::free(void* slot) noexcept
{
    if (!slot)
        return;
    Header* header = static_cast<Header*>(slot) - 1;
    if (SlotPage* page = header->page) {
        --page->m_live;
        page->releaseIfDone();
    } else {
        ::operator delete(header);
    }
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
