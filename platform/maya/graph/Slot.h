#pragma once

#include "graph/Attribute.h"
#include "graph/SlotList.h"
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
///
/// A slot is one cache line, for a frame's passes of dirt, pulls and cleanings walk most slots of a node. What they
/// read is in it; what only connected slots have, and the copies kept for data handles, lie out of line.
class Slot final : public Object {
public:
    static constexpr int noIndex = -1;

    /// On the node's pages of slots.
    static Ref<Slot> make(Node* node, const Attribute& attribute, Slot* parent, int logicalIndex, bool startsDirty);
    ~Slot() override;

    static void* operator new(std::size_t size, Node* node);
    static void operator delete(void* slot) noexcept { SlotPage::free(slot); }
    static void operator delete(void* slot, Node*) noexcept { SlotPage::free(slot); }

    MFn::Type apiType() const override { return MFn::kInvalid; }

    /// Null once the slot is orphaned.
    Node* node() const { return m_orphaned ? nullptr : SlotPage::ownerOf(this); }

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
    bool isConnected() const { return m_hasSource || m_hasDestinations; }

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

    Slot* source() const { return m_hasSource ? m_links->source : nullptr; }
    void setSource(Slot* source);
    /// Sorted by their `connectionOrder`.
    const std::vector<Slot*>& destinations() const { return m_hasDestinations ? m_links->destinations : none; }
    void insertDestination(std::size_t position, Slot& destination);
    void eraseDestination(std::size_t position);

    /// Copies of three children side by side, and of a text, for the data handle calls that return references.
    struct Copies {
        double doubles[3] = {};
        float floats[3] = {};
        MVector vector;
        MFloatVector floatVector;
        MString text;
    };

    /// What only a slot that is, or was, connected has, or an array with connected elements, or one read through a
    /// data handle as a triple or a text. Most slots have none.
    struct Links {
        Slot* source = nullptr;
        std::vector<Slot*> destinations;
        std::uint64_t connectionOrder = 0;
        /// Of an input: the node's stamp when dirt last passed it.
        std::uint64_t stamp = 0;
        /// Where the node lists this slot among its inputs.
        std::uint32_t inputPosition = 0;
        /// Of an array: how many elements are connected themselves.
        std::uint32_t connectedElements = 0;
        /// In the same block, so that a triple read through a handle is one pointer away from its slot.
        Copies copies;
    };
    /// Made on first use, and kept.
    Links& links();
    std::uint64_t connectionOrder() const { return m_links ? m_links->connectionOrder : 0; }
    std::uint32_t connectedElements() const { return m_links ? m_links->connectedElements : 0; }
    Copies& copies() { return links().copies; }

    const int logicalIndex = noIndex;
    /// Children by position, or elements by ascending logical index.
    SlotList members;
    const Ref<const Attribute> attribute;
    Slot* parent = nullptr;

private:
    std::unique_ptr<Links> m_links;

public:
    /// Its spare bytes hold the flags below.
    [[no_unique_address]] Value value;
    /// Whether pulling it can reach compute.
    bool computed = false;
    /// It must be fetched from its source or computed.
    bool dirty = false;
    /// False only when nothing within it is dirty.
    bool dirtyWithin = false;
    bool evaluating : 1 = false;
    bool locked : 1 = false;

private:
    /// Kept beside the links, so that walks that ask need not read them.
    bool m_hasSource : 1 = false;
    bool m_hasDestinations : 1 = false;
    bool m_orphaned : 1 = false;

public:
    /// Copies of the value for the data handle calls that return references.
    bool flagCopy = false;
    short shortCopy = 0;

private:
    Slot(Node* node, const Attribute& attribute, Slot* parent, int logicalIndex, bool startsDirty);

    bool markTree(bool isDriven);
    void warnParents();

    static const std::vector<Slot*> none;
};

} // namespace host
