#pragma once

#include "graph/Object.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace host {

class Slot;

/// The members of a slot: a vector of counted slots that takes one word of its holder, as its count and capacity lie
/// in the block with the members. A slot without members has no block.
class SlotList {
public:
    using value_type = Ref<Slot>;
    using iterator = Ref<Slot>*;
    using const_iterator = const Ref<Slot>*;

    SlotList() = default;
    SlotList(const SlotList&) = delete;
    SlotList& operator=(const SlotList&) = delete;
    ~SlotList();

    std::size_t size() const { return m_block ? m_block->size : 0; }
    bool empty() const { return size() == 0; }

    iterator begin() { return items(); }
    iterator end() { return items() + size(); }
    const_iterator begin() const { return items(); }
    const_iterator end() const { return items() + size(); }
    std::reverse_iterator<const_iterator> rbegin() const { return std::reverse_iterator(end()); }
    std::reverse_iterator<const_iterator> rend() const { return std::reverse_iterator(begin()); }

    Ref<Slot>& operator[](std::size_t position) { return items()[position]; }
    const Ref<Slot>& operator[](std::size_t position) const { return items()[position]; }
    const Ref<Slot>& back() const { return items()[size() - 1]; }

    void reserve(std::size_t capacity);
    void push_back(Ref<Slot> slot);
    iterator insert(const_iterator position, Ref<Slot> slot);
    iterator erase(const_iterator position);

private:
    struct Block {
        std::uint32_t size = 0;
        std::uint32_t capacity = 0;
    };
    static_assert(sizeof(Block) % alignof(Ref<Slot>) == 0);

    /// The members follow the block's header.
    static Ref<Slot>* itemsOf(Block* block)
    {
        return block ? reinterpret_cast<Ref<Slot>*>(reinterpret_cast<std::byte*>(block) + sizeof(Block)) : nullptr;
    }
    Ref<Slot>* items() const { return itemsOf(m_block); }

    Block* m_block = nullptr;
};

} // namespace host
