/*
 * Keeps counted slots in one heap block, with size and capacity in front of them. Growth moves the
 * members to a new block, so iterators and references into the list do not survive it.
 */
#include "graph/SlotList.h"

#include "graph/Slot.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <new>

namespace host {

SlotList::~SlotList()
{
    if (!m_block)
        return;
    std::destroy(begin(), end());
    ::operator delete(m_block);
}

void SlotList::reserve(std::size_t capacity)
{
    if (capacity <= (m_block ? m_block->capacity : 0))
        return;
    if (capacity > std::numeric_limits<std::uint32_t>::max())
        throw std::bad_alloc();
    auto* grown = new (::operator new(sizeof(Block) + capacity * sizeof(Ref<Slot>))) Block{0, 0};
    grown->capacity = static_cast<std::uint32_t>(capacity);
    // items() reads m_block, so the new block must be in place before the members are moved into
    // it.
    Block* old = std::exchange(m_block, grown);
    if (!old)
        return;
    Ref<Slot>* moving = itemsOf(old);
    std::uninitialized_move(moving, moving + old->size, items());
    std::destroy(moving, moving + old->size);
    grown->size = old->size;
    ::operator delete(old);
}

void SlotList::push_back(Ref<Slot> slot)
{
    const std::size_t count = size();
    // Capacity goes from 0 to 4, 8, 16 and so on, unless reserve set another start.
    if (!m_block || count == m_block->capacity)
        reserve(std::max<std::size_t>(4, 2 * count));
    new (items() + count) Ref<Slot>(std::move(slot));
    ++m_block->size;
}

SlotList::iterator SlotList::insert(const_iterator position, Ref<Slot> slot)
{
    // Kept as an index, since push_back may replace the block. Inserting x at 1 in a, b, c first
    // appends a null, then shifts b and c up and puts x in the gap.
    const std::size_t at = position - begin();
    push_back(nullptr);
    std::move_backward(begin() + at, end() - 1, end());
    begin()[at] = std::move(slot);
    return begin() + at;
}

SlotList::iterator SlotList::erase(const_iterator position)
{
    const std::size_t at = position - begin();
    std::move(begin() + at + 1, end(), begin() + at);
    std::destroy_at(end() - 1);
    --m_block->size;
    return begin() + at;
}

} // namespace host
