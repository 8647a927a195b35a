/*
 * Builds the tree of slots behind a node's plugs and tracks which of them must be fetched or
 * computed. A compound gets its children on construction, while an array gains elements on demand:
 * makeElement builds one and adoptElement sorts it in. Dirt travels down through markTree and is
 * announced upwards through warnParents, so that a walk from the top can find it. A slot taken out
 * of the tree is orphaned first, because a handle may still hold it.
 */
#include "graph/Slot.h"

#include "graph/Node.h"

#include <algorithm>

namespace host {

// Each of a frame's walks reads most slots of a node, and every line more is paid at every slot.
static_assert(sizeof(Slot) <= SlotPage::LineBytes);

const std::vector<Slot*> Slot::none;

Ref<Slot> Slot::make(Node* node, const Attribute& attribute, Slot* parent, int logicalIndex, bool startsDirty)
{
    return Ref<Slot>(new (node) Slot(node, attribute, parent, logicalIndex, startsDirty));
}

void* Slot::operator new(std::size_t size, Node* node)
{
    // The slot does not store its node: the page it is placed on names the owner, and node() reads
    // it from there.
    return node ? SlotPage::allocate(node->slotPages(), node, size) : SlotPage::allocate(nullptr, nullptr, size);
}

Slot::Slot(Node* node, const Attribute& attribute, Slot* parent, int logicalIndex, bool startsDirty)
    : logicalIndex(logicalIndex), attribute(&attribute), parent(parent),
      computed(node && node->type().isComputed(attribute)), dirty(computed && startsDirty)
{
    if (isLeaf())
        value = attribute.defaultValue;
    // An array starts without elements. An element carries an index, so isArray is false for it
    // and a compound element gets its children below.
    if (isArray())
        return;
    members.reserve(attribute.children.size());
    for (const Ref<Attribute>& child : attribute.children) {
        members.push_back(make(node, *child, this, noIndex, startsDirty));
        dirtyWithin |= members.back()->dirty;
    }
}

Slot::~Slot()
{
    // A member held elsewhere outlives this slot, and its parent is a plain pointer that would
    // dangle.
    for (const Ref<Slot>& member : members)
        member->parent = nullptr;
}

std::size_t Slot::elementPosition(int index) const
{
    // Most arrays have no gaps.
    const auto guess = static_cast<std::size_t>(index);
    if (guess < members.size() && members[guess]->logicalIndex == index)
        return guess;
    const auto indexOf = [](const Ref<Slot>& member) { return member->logicalIndex; };
    // With elements 0, 1, 2 and 5, index 2 is met by the guess. Index 5 is past the four members,
    // so the search finds it at position 3; index 3 also gives 3, where it would be inserted.
    return std::ranges::lower_bound(members, index, {}, indexOf) - members.begin();
}

Slot* Slot::findElement(int index) const
{
    const std::size_t position = elementPosition(index);
    return position < members.size() && members[position]->logicalIndex == index ? members[position].get() : nullptr;
}

Slot& Slot::element(int index)
{
    if (Slot* existing = findElement(index))
        return *existing;
    const Ref<Slot> added = makeElement(index);
    adoptElement(added);
    return *added;
}

Ref<Slot> Slot::makeElement(int index)
{
    // What a compute adds to an array that it has cleaned is its own work; any other new element is still to compute.
    Node* owner = node();
    const bool startsDirty = dirty || !owner || owner->evaluation.depth == 0;
    const Ref<Slot> made = make(owner, *attribute, this, index, startsDirty);
    if (made->dirty)
        made->warnParents();
    // Construction dirties only computed slots, but an element under a dirty driven slot must be
    // fetched too. markDirty finds the source through the parent pointer, which is set before the
    // array lists the element.
    if (const Slot* fed = driven(); fed && fed->dirty)
        made->markDirty();
    return made;
}

void Slot::adoptElement(const Ref<Slot>& element)
{
    const std::size_t position = elementPosition(element->logicalIndex);
    if (position < members.size() && members[position]->logicalIndex == element->logicalIndex) {
        // Other slots' links refer to a connected slot by plain pointer, so replacing it would
        // leave them pointing outside the tree.
        if (members[position]->hasConnectionsWithin()) {
            element->orphan();
            return;
        }
        members[position]->orphan();
        members[position] = element;
        return;
    }
    members.insert(members.begin() + position, element);
}

void Slot::removeElement(int index)
{
    if (Slot* existing = findElement(index)) {
        // Orphaning comes before the erase, which may drop the last reference and destroy the
        // slot.
        existing->orphan();
        members.erase(members.begin() + elementPosition(index));
    }
}

void Slot::orphan()
{
    parent = nullptr;
    visit([](Slot& slot) {
        slot.m_orphaned = true;
        slot.dirty = slot.dirtyWithin = slot.computed = false;
        // A handle may hold the slot for longer than the code of its data stays loaded.
        slot.value = {};
    });
}

Slot::Links& Slot::links()
{
    if (!m_links)
        m_links = std::make_unique<Links>();
    return *m_links;
}

void Slot::setSource(Slot* source)
{
    links().source = source;
    // source() and driven() go by this flag without looking at the links, so both must change
    // together.
    m_hasSource = source != nullptr;
}

void Slot::insertDestination(std::size_t position, Slot& destination)
{
    std::vector<Slot*>& destinations = links().destinations;
    destinations.insert(destinations.begin() + static_cast<std::ptrdiff_t>(position), &destination);
    m_hasDestinations = true;
}

void Slot::eraseDestination(std::size_t position)
{
    std::vector<Slot*>& destinations = links().destinations;
    destinations.erase(destinations.begin() + static_cast<std::ptrdiff_t>(position));
    m_hasDestinations = !destinations.empty();
}

bool Slot::hasConnectionsWithin() const
{
    return isConnected() ||
           std::ranges::any_of(members, [](const Ref<Slot>& member) { return member->hasConnectionsWithin(); });
}

Slot* Slot::driven()
{
    Slot* slot = this;
    while (slot && !slot->m_hasSource)
        slot = slot->parent;
    return slot;
}

bool Slot::markDirty()
{
    warnParents();
    return markTree(driven() != nullptr);
}

bool Slot::markTree(bool isDriven)
{
    // Only a driven or computed slot turns dirty. A dirty compound with one clean computed child
    // still returns true, as the child was clean.
    bool wasClean = (isDriven || computed) && !std::exchange(dirty, true);
    // Set even if no member turns dirty: true means only that a walk has to look inside.
    dirtyWithin = !members.empty();
    for (const Ref<Slot>& member : members)
        wasClean |= member->markTree(isDriven);
    return wasClean;
}

void Slot::warnParents()
{
    for (Slot* above = parent; above; above = above->parent)
        above->dirtyWithin = true;
}

} // namespace host
