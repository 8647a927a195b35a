#pragma once

#include "graph/Attribute.h"
#include "graph/SlotPage.h"

#include <maya/MFloatVector.h>
#include <maya/MString.h>
#include <maya/MVector.h>

#include <cstdint>
#include <memory>

namespace host {

class Node;

/// The storage behind a plug: a value, the children of a compound or the elements of an array.
/// It is counted so that a data handle that outlasts its element or its node stays harmless.
class Slot final : public Object {
public:
    static constexpr int noIndex = -1;

    /// On the node's pages of slots.
    static Ref<Slot> make(Node* node, const Attribute& attribute, Slot* parent, int logicalIndex, bool startsDirty);
    ~Slot() override;

    static void* operator new(std::size_t size, SlotPage** pages) { return SlotPage::allocate(pages, size); }
    static void operator delete(void* slot) noexcept { SlotPage::free(slot); }
    static void operator delete(void* slot, SlotPage**) noexcept { SlotPage::free(slot); }

    MFn::Type apiType() const override { return MFn::kInvalid; }

    bool isArray() const { return attribute->array && logicalIndex == noIndex; }
    bool isLeaf() const { return !isArray() && !attribute->isCompound(); }

    /// Where the element is among the members, or where it would be put.
    std::size_t elementPosition(int index) const;
    Slot* findElement(int index) const;
    /// The element of that index, made when there is none.
    Slot& element(int index);
    /// A new element that is not yet among the members: it can be written, but the array shows it only once adopted.
    Ref<Slot> makeElement(int index);
    /// Puts a made element among the members. One of the same index that came meanwhile gives way to it, unless that
    /// one has connections: it then stays, and the made element is cut loose.
    void adoptElement(const Ref<Slot>& element);
    void removeElement(int index);
    /// Cuts this slot and all within it loose from the node.
    void orphan();

    /// Whether it, or anything within it, has a source or a destination.
    bool hasConnectionsWithin() const;
    /// The slot itself or the nearest parent that has a source.
    Slot* driven();
    bool isConnected() const { return source || !destinations().empty(); }

    /// Marks this slot and all within it, as far as they are computed or driven; true when one was clean.
    bool markDirty();

    /// Calls the visitor for this slot and then for all within it.
    template <class Visitor>
    void visit(Visitor&& visitor)
    {
        visitor(*this);
        for (const Ref<Slot>& member : members)
            member->visit(visitor);
    }

    struct Links;

    // What a pull or a pass of dirt reads of every slot it passes comes first, to share as few cache lines as can be.

    /// Whether pulling it can reach compute.
    bool computed = false;
    /// It must be fetched from its source or computed.
    bool dirty = false;
    /// False only when nothing within it is dirty.
    bool dirtyWithin = false;
    bool evaluating = false;

private:
    /// Read for every slot that a pass of dirt leaves.
    std::unique_ptr<Links> m_links;

public:
    /// Children by position, or elements by ascending logical index.
    std::vector<Ref<Slot>> members;
    /// Null once the slot is orphaned.
    Node* node = nullptr;
    const Ref<const Attribute> attribute;
    Slot* parent = nullptr;
    Slot* source = nullptr;
    Value value;
    const int logicalIndex = noIndex;
    bool locked = false;
    /// Copies of the value for the data handle calls that return references, kept in bytes the slot has spare.
    bool flagCopy = false;
    short shortCopy = 0;

    std::uint64_t stamp = 0;

    /// What only a slot that is, or was, connected has, or an array with connected elements. Most slots never are,
    /// and keeping it out of line keeps them small for the walks of a frame.
    struct Links {
        /// Sorted by their `connectionOrder`.
        std::vector<Slot*> destinations;
        std::uint64_t connectionOrder = 0;
        /// Where the node lists this slot among its inputs.
        std::uint32_t inputPosition = 0;
        /// Of an array: how many elements are connected themselves.
        std::uint32_t connectedElements = 0;
    };
    /// Made on first use, and kept.
    Links& links();
    const std::vector<Slot*>& destinations() const { return m_links ? m_links->destinations : noDestinations; }
    std::uint64_t connectionOrder() const { return m_links ? m_links->connectionOrder : 0; }
    std::uint32_t connectedElements() const { return m_links ? m_links->connectedElements : 0; }

    /// Copies of three children side by side, and of a text, for the data handle calls that return references.
    struct Copies {
        double doubles[3] = {};
        float floats[3] = {};
        MVector vector;
        MFloatVector floatVector;
        MString text;
    };
    std::unique_ptr<Copies> copies;

private:
    static_assert(alignof(std::uint64_t) <= SlotPage::LineBytes && alignof(Value) <= SlotPage::LineBytes);

    Slot(Node* node, const Attribute& attribute, Slot* parent, int logicalIndex, bool startsDirty);

    bool markTree(bool isDriven);
    void warnParents();

    static const std::vector<Slot*> noDestinations;
};

} // namespace host
