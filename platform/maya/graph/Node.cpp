/*
 * Stores a node's attribute values in slots that are made on demand, each root attribute's at its
 * position. Attributes are looked up in the shared type first, then in the set that belongs to the
 * node alone, and text paths are resolved through both into plugs. The lists of connections are
 * read off the existing slots. Taking a node apart cuts its connections before its slots and its
 * family ties go.
 */
#include "graph/Node.h"

#include "graph/Connections.h"
#include "graph/Error.h"
#include "graph/Scene.h"

#include <algorithm>
#include <charconv>

namespace host {

namespace {

/// "name" or "name[2]"
struct PathStep {
    std::string_view name;
    int index = Plug::noIndex;
};

// Accepts "list" and "list[2]". There is no result for "list[]", "list[-1]" or "list[2]x": the
// digits must be followed by a bracket that is also the last character.
std::optional<PathStep> parseStep(std::string_view text)
{
    const std::size_t bracket = text.find('[');
    PathStep step{text.substr(0, bracket)};
    if (bracket == std::string_view::npos)
        return step;
    const char* last = &text.back();
    const auto [stop, error] = std::from_chars(&text[bracket] + 1, last + 1, step.index);
    if (error != std::errc() || stop != last || *last != ']' || step.index < 0)
        return std::nullopt;
    return step;
}

void checkNamesAreFree(const Attribute& attribute, const Node& node)
{
    // Children are checked as well as the root, because findAttribute() finds them by their own
    // names.
    for (const std::string* name : {&attribute.name, &attribute.shortName})
        if (node.findAttribute(*name))
            throw Error("The node '" + node.name() + "' has an attribute '" + *name + "' already.");
    for (const Ref<Attribute>& child : attribute.children)
        checkNamesAreFree(*child, node);
}

} // namespace

Node::Node(const NodeType& type, std::uint64_t serial) : m_type(&type), m_serial(serial) {}

Node::~Node()
{
    scene().forget(*this);
    // The page is abandoned last, after this has let go of the node's slots.
    dismantle();
    if (m_slotPage)
        m_slotPage->abandon(this);
}

void Node::dismantle()
{
    m_state = NodeState::Destroyed;
    m_behaviour.reset();
    severConnections(*this);
    dormantConnections.clear();
    // The member is emptied before the loop, so whatever looks at the node meanwhile finds no
    // slots. A slot that another Ref holds lives on after this.
    for (const Ref<Slot>& slot : std::exchange(m_slots, {}))
        if (slot)
            slot->orphan();

    // The parent pointer is not counted, so a child that outlives this node would otherwise keep a
    // dangling one.
    for (const Ref<Node>& child : std::exchange(m_children, {}))
        child->m_parent = nullptr;
    if (const Ref<Node> root = std::exchange(m_underworld, nullptr))
        root->m_parent = nullptr;
    m_parent = nullptr;
    m_awaitedParent = nullptr;
}

const Attribute* Node::findAttribute(std::string_view name) const
{
    const Attribute* found = m_type->attributes().find(name);
    return !found && m_dynamicAttributes ? m_dynamicAttributes->find(name) : found;
}

bool Node::has(const Attribute& attribute) const
{
    return m_type->attributes().contains(attribute) ||
           (m_dynamicAttributes && m_dynamicAttributes->contains(attribute));
}

std::vector<const Attribute*> Node::dynamicAttributes() const
{
    std::vector<const Attribute*> attributes;
    if (m_dynamicAttributes)
        for (const Ref<Attribute>& root : m_dynamicAttributes->roots())
            attributes.push_back(root.get());
    return attributes;
}

void Node::addAttribute(const Ref<Attribute>& attribute)
{
    // Runs before anything is changed, so a name clash leaves the node as it was.
    checkNamesAreFree(attribute->root(), *this);
    const AttributeSet& fixed = m_type->attributes();
    // The node's own roots share m_slots with those of the type, so the new set is given the
    // number of roots and attributes that the type has already.
    if (!m_dynamicAttributes)
        m_dynamicAttributes = std::make_unique<AttributeSet>(fixed.roots().size(), fixed.all().size());
    m_dynamicAttributes->add(*attribute);
    for (Attribute* each : m_dynamicAttributes->all())
        each->dynamic = true;
    if (m_behaviour)
        m_behaviour->attributeAdded(*attribute);
}

void Node::removeAttribute(const Attribute& attribute)
{
    // Only a whole attribute tree that was added to this node can go, not a child by itself or an
    // attribute of the type.
    if (!attribute.dynamic || attribute.parent || !has(attribute))
        throw Error("The attribute '" + attribute.name + "' cannot be removed from '" + m_name + "'.");
    if (Slot* slot = findSlot(attribute)) {
        if (slot->hasConnectionsWithin())
            throw Error("The attribute '" + plug(attribute).name() + "' is connected.");
        slot->orphan();
    }
    // Later slots move down by one place: after position 11 goes, the slot at 12 is at 11. The
    // attributes' positions have to close up in the same way, or findSlot() would miss those
    // slots.
    if (attribute.position < m_slots.size())
        m_slots.erase(m_slots.begin() + attribute.position);
    m_dynamicAttributes->remove(attribute);
}

Plug Node::findPlug(std::string_view path)
{
    Plug plug;
    // The bound is inclusive, so "tx." is tried as two steps, the last with an empty name, and the
    // dot is not ignored.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('.', start), path.size());
        const std::optional<PathStep> step = parseStep(path.substr(start, end - start));
        const Attribute* attribute = step ? findAttribute(step->name) : nullptr;
        if (!attribute)
            return {};
        // The first step may name a nested attribute directly, and child() reaches down several
        // levels, so a path may leave out the compounds in between.
        plug = plug ? plug.child(*attribute) : Plug(*this, *attribute);
        if (plug && step->index != Plug::noIndex)
            plug = plug.element(step->index);
        if (!plug)
            return {};
        start = end + 1;
    }
    return plug;
}

Plug Node::plug(std::string_view path)
{
    if (const Plug found = findPlug(path))
        return found;
    throw Error("No object matches name: " + m_name + '.' + std::string(path));
}

std::vector<Connection> Node::incoming() const
{
    std::vector<Connection> connections;
    visitSlots([&](const Slot& slot) {
        if (Slot* source = slot.source())
            connections.push_back({Plug(*source), Plug(slot)});
    });
    return connections;
}

std::vector<Connection> Node::outgoing() const
{
    std::vector<Connection> connections;
    visitSlots([&](const Slot& slot) {
        for (const Slot* destination : slot.destinations())
            connections.push_back({Plug(slot), Plug(*destination)});
    });
    return connections;
}

Slot* Node::findSlot(const Attribute& root) const
{
    Slot* slot = root.position < m_slots.size() ? m_slots[root.position].get() : nullptr;
    // Attributes of different types can have the same position, so the slot must also have been
    // made for this very attribute.
    return slot && slot->attribute.get() == &root ? slot : nullptr;
}

Slot& Node::slot(const Attribute& root)
{
    if (Slot* existing = findSlot(root))
        return *existing;
    if (!has(root))
        throw Error("The node '" + m_name + "' has no attribute '" + root.name + "'.");
    // The first growth makes room for all roots of the type at once, so that only the node's own
    // attributes can make it grow again.
    if (root.position >= m_slots.size())
        m_slots.resize(std::max<std::size_t>(root.position + 1, m_type->attributes().roots().size()));
    return *(m_slots[root.position] = Slot::make(this, root, nullptr, Slot::noIndex, true));
}

// Climbs to the root and comes back down, branching at each array. For a child of "list" with
// elements 0 and 5 it gives two slots. An attribute that is itself an array gives its array slot,
// not the elements.
std::vector<Slot*> Node::slotsOf(const Attribute& attribute) const
{
    std::vector<Slot*> slots;
    if (!attribute.parent) {
        if (Slot* slot = findSlot(attribute))
            slots.push_back(slot);
        return slots;
    }
    for (Slot* parent : slotsOf(*attribute.parent)) {
        if (!parent->isArray())
            slots.push_back(parent->members[attribute.position].get());
        else
            for (const Ref<Slot>& element : parent->members)
                slots.push_back(element->members[attribute.position].get());
    }
    return slots;
}

} // namespace host
