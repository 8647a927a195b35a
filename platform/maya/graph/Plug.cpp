/*
 * Addresses a place in a node's data by an attribute and an index for each array on the way, and
 * turns that into a slot when one is needed. Reading looks for an existing slot and falls back on
 * the attribute's default, while writing makes the slots that are lacking. Reading a value
 * evaluates first, and heldValue() skips that step. Steps to elements, children and parents only
 * produce other plugs, with a null plug where there is no such place.
 */
#include "graph/Plug.h"

#include "graph/Dirtying.h"
#include "graph/Error.h"
#include "graph/Evaluation.h"
#include "graph/Node.h"

#include <algorithm>
#include <climits>

namespace host {

namespace {

bool hasAllIndices(const Plug::Indices& indices, unsigned count)
{
    return std::none_of(indices.begin(), indices.begin() + count, [](int index) { return index == Plug::noIndex; });
}

// Finds without making anything. An array on the way that lacks an index, or an element that does
// not exist, gives null for all that lies below it.
Slot* findSlot(const Node& node, const Attribute& attribute, const Plug::Indices& indices)
{
    Slot* slot = nullptr;
    if (!attribute.parent)
        slot = node.findSlot(attribute);
    else if (Slot* parent = findSlot(node, *attribute.parent, indices); parent && !parent->isArray())
        slot = parent->members[attribute.position].get();

    // Each array level has its own place in the indices: for "list[2].inner[5]", list has no
    // arrays above it and uses place 0, which holds 2, and inner uses place 1, which holds 5.
    const int index = slot && attribute.array ? indices[attribute.arraysAbove()] : Plug::noIndex;
    return index == Plug::noIndex ? slot : slot->findElement(index);
}

// Needs the indices of all arrays above, which slot() checks. Without one, the parent would come
// back as an array, whose members are elements and not children.
Slot& makeSlot(Node& node, const Attribute& attribute, const Plug::Indices& indices)
{
    Slot& slot = attribute.parent ? *makeSlot(node, *attribute.parent, indices).members[attribute.position]
                                  : node.slot(attribute);
    const int index = attribute.array ? indices[attribute.arraysAbove()] : Plug::noIndex;
    return index == Plug::noIndex ? slot : slot.element(index);
}

/// The array of an element, or the compound of a child.
Plug container(const Plug& plug)
{
    return plug.isElement() ? plug.array() : plug.parent();
}

Slot& slotFor(const Plug& plug, const Value& value)
{
    // Checked before slot() is called, so a refused value does not leave a new slot behind.
    if (plug.isArray() || !plug.attribute().accepts(value))
        throw Error("The attribute '" + plug.name() + "' does not take a value of this type.");
    return plug.slot();
}

void requireTriple(const Plug& plug)
{
    if (!plug.isCompound() || plug.attribute().children.size() != 3)
        throw Error("The attribute '" + plug.name() + "' is no vector.");
}

} // namespace

Plug::Plug() = default;
Plug::Plug(const Plug&) = default;
Plug& Plug::operator=(const Plug&) = default;
Plug::~Plug() = default;

Plug::Plug(Node& node, const Attribute& attribute, const Indices& indices)
    : m_node(&node), m_attribute(&attribute), m_indices(indices)
{
}

Plug::Plug(const MPlug& plug)
    : m_node(static_cast<Node*>(Object::of(plug.m_node))),
      m_attribute(static_cast<const Attribute*>(Object::of(plug.m_attribute)))
{
    std::ranges::copy(plug.m_indices, m_indices.begin());
}

Plug::Plug(const Slot& slot) : m_node(slot.node()), m_attribute(slot.attribute)
{
    // An element and its array share the attribute, but only the element has an index. From
    // "list[2].inner[5]" the walk upwards collects 5, then 2.
    for (const Slot* level = &slot; level; level = level->parent)
        if (level->logicalIndex != noIndex)
            m_indices[level->attribute->arraysAbove()] = level->logicalIndex;
}

MPlug Plug::toMPlug() const
{
    MPlug plug;
    plug.m_node = toMObject(m_node);
    plug.m_attribute = toMObject(m_attribute);
    std::ranges::copy(m_indices, plug.m_indices);
    return plug;
}

std::string Plug::name() const
{
    return m_node->name() + '.' + path();
}

std::string Plug::path() const
{
    if (isElement())
        return array().path() + '[' + std::to_string(logicalIndex()) + ']';
    // Parents are named only where they carry an index.
    Plug above = parent();
    // In "list[2]", a child x of a plain compound is written "list[2].x", without the compound.
    // Node::findPlug() can read that back, since child() skips levels.
    while (above && !above.isElement())
        above = above.parent();
    return above ? above.path() + '.' + m_attribute->name : m_attribute->name;
}

bool Plug::isArray() const
{
    return m_attribute->array && logicalIndex() == noIndex;
}

bool Plug::isElement() const
{
    return logicalIndex() != noIndex;
}

int Plug::logicalIndex() const
{
    return m_attribute->array ? m_indices[m_attribute->arraysAbove()] : noIndex;
}

// The plug's own index may be lacking: all of "list[2].inner" is complete, but "list.inner" is
// not.
bool Plug::isComplete() const
{
    return hasAllIndices(m_indices, m_attribute->arraysAbove());
}

Plug Plug::element(unsigned logicalIndex) const
{
    // Indices are stored as int, so a larger number would not survive the cast.
    if (!isArray() || logicalIndex > INT_MAX)
        return {};
    Plug element = *this;
    element.m_indices[m_attribute->arraysAbove()] = static_cast<int>(logicalIndex);
    return element;
}

Plug Plug::elementAt(unsigned physicalIndex) const
{
    // Counts the elements that exist: with elements 3 and 7, elementAt(1) is "[7]", while
    // element(1) is "[1]".
    return physicalIndex < elementCount() ? Plug(*find()->members[physicalIndex]) : Plug();
}

Plug Plug::array() const
{
    if (!isElement())
        return {};
    Plug array = *this;
    array.m_indices[m_attribute->arraysAbove()] = noIndex;
    return array;
}

Plug Plug::child(unsigned position) const
{
    return position < m_attribute->children.size() ? child(m_attribute->child(position)) : Plug();
}

Plug Plug::child(const Attribute& child) const
{
    // The indices are carried over, so a child of "list[2]" stays in that element.
    return child.parent && child.parent->isWithin(*m_attribute) ? Plug(*m_node, child, m_indices) : Plug();
}

Plug Plug::parent() const
{
    if (!m_attribute->parent)
        return {};
    // The parent of an element is the compound around its array, not the array. The element's own
    // index is dropped, as it means nothing at the parent's level.
    return Plug(*m_node, *m_attribute->parent, isElement() ? array().m_indices : m_indices);
}

Plug Plug::instance() const
{
    // A node is its own single path, so the first element can stand for the whole world space
    // array.
    return m_attribute->worldSpace && isArray() ? element(0) : *this;
}

unsigned Plug::elementCount() const
{
    const Slot* slot = isArray() ? find() : nullptr;
    return slot ? static_cast<unsigned>(slot->members.size()) : 0;
}

std::vector<Plug> Plug::elements() const
{
    std::vector<Plug> elements;
    if (elementCount() > 0)
        for (const Ref<Slot>& element : find()->members)
            elements.emplace_back(*element);
    return elements;
}

Plug Plug::nextElement() const
{
    // Relies on members being sorted by index: after elements 0 and 5 comes 6, and the gap is not
    // filled.
    return element(elementCount() == 0 ? 0 : find()->members.back()->logicalIndex + 1u);
}

Plug Plug::source() const
{
    const Slot* slot = find();
    return slot && slot->source() ? Plug(*slot->source()) : Plug();
}

std::vector<Plug> Plug::destinations() const
{
    std::vector<Plug> destinations;
    if (const Slot* slot = find())
        for (const Slot* destination : slot->destinations())
            destinations.emplace_back(*destination);
    return destinations;
}

bool Plug::isConnected() const
{
    const Slot* slot = find();
    return slot && slot->isConnected();
}

bool Plug::isDriven() const
{
    if (Slot* slot = find())
        return slot->driven() != nullptr;
    // Without a slot, the answer comes from the nearest level above that has one, so an element
    // not yet made counts as driven when its array is.
    const Plug above = container(*this);
    return above && above.isDriven();
}

bool Plug::isLocked() const
{
    if (const Slot* slot = find(); slot && slot->locked)
        return true;
    // A lock anywhere above counts, even when this slot exists and is unlocked itself. Unlocking a
    // child therefore does not free it from its compound's lock.
    const Plug above = container(*this);
    return above && above.isLocked();
}

void Plug::setLocked(bool locked) const
{
    slot().locked = locked;
}

void Plug::evaluate() const
{
    if (Slot* existing = find())
        host::evaluate(*existing);
    else if (isComplete() && (m_node->type().isComputed(*m_attribute) || isDriven()))
        host::evaluate(slot());
}

Value Plug::value() const
{
    evaluate();
    return heldValue();
}

MVector Plug::vector() const
{
    requireTriple(*this);
    // The compound is evaluated once as a whole, and the components are then read as held. The
    // slot is looked up afterwards because evaluation may have made it.
    evaluate();
    const Slot* slot = find();
    const auto component = [&](unsigned axis) {
        return (slot ? slot->members[axis]->value : m_attribute->child(axis).defaultValue).number();
    };
    return {component(0), component(1), component(2)};
}

Value Plug::heldValue() const
{
    const Slot* slot = find();
    return slot ? slot->value : m_attribute->defaultValue;
}

void Plug::set(const Value& value) const
{
    assignValue(slotFor(*this, value), value);
}

void Plug::write(const Value& value) const
{
    writeValue(slotFor(*this, value), value);
}

void Plug::writeVector(const MVector& vector) const
{
    requireTriple(*this);
    for (unsigned axis = 0; axis < 3; ++axis)
        child(axis).write(vector[axis]);
}

void Plug::clean() const
{
    // Makes the slot if need be, since isDirty() takes a computed attribute without a slot for
    // dirty. An incomplete plug stands for the attribute in all elements, and only existing slots
    // are marked.
    if (isComplete())
        return markClean(slot());
    for (Slot* each : m_node->slotsOf(*m_attribute))
        markClean(*each);
}

void Plug::dirty() const
{
    // A computed attribute is dirtied without regard to the indices. The other way needs a slot,
    // so it throws for an incomplete plug.
    if (m_node->type().isComputed(*m_attribute))
        dirtyAttribute(*m_node, *m_attribute);
    else
        dirtyDependents(slot());
}

bool Plug::isDirty() const
{
    Slot* slot = find();
    if (!slot)
        return m_node->type().isComputed(*m_attribute);
    bool dirty = slot->dirty;
    // The flag only makes the walk worthwhile; the slots below decide by their own dirty flags.
    if (!dirty && slot->dirtyWithin)
        slot->visit([&](const Slot& within) { dirty |= within.dirty; });
    return dirty;
}

Slot* Plug::find() const
{
    return findSlot(*m_node, *m_attribute, m_indices);
}

// Makes the slots that are lacking on the way down, so even asking for it can add elements to an
// array. Use find() to look without changing the node.
Slot& Plug::slot() const
{
    if (!isComplete())
        throw Error("The attribute '" + name() + "' lies within an array and needs an index.");
    return makeSlot(*m_node, *m_attribute, m_indices);
}

} // namespace host
