/*
 * Makes, breaks, suspends and restores connections between slots. Each connection is recorded at
 * both ends: the source lists its destinations by connection order, while the destination knows
 * its source and has an entry in its node's input list. link and unlink keep these records in
 * step, and the functions above them add checks, values, dirt and the removal of abandoned array
 * elements. While an end is deleted, a connection survives as a dormant record that names nodes,
 * attributes and indices instead of slots.
 */
#include "graph/Connections.h"

#include "graph/Dirtying.h"
#include "graph/Error.h"
#include "graph/Evaluation.h"

#include <algorithm>

namespace host {

namespace {

using Dormant = Node::DormantConnection;

// Grows with each new connection, so a larger order means a later one. Orders must differ among a
// source's destinations, because unlink finds its entry by order.
std::uint64_t connectionCount = 0;

bool canFeed(const Attribute& source, const Attribute& destination)
{
    // A message carries no value, so the source's type does not matter.
    if (destination.kind == AttributeKind::Message)
        return true;
    if (destination.isNumeric())
        return source.isNumeric();
    if (destination.isCompound()) {
        // Children are compared pairwise and in order; a differing number of children is a
        // mismatch too. The array flags of the outermost pair are left to checkConnection.
        const auto childFits = [](const Ref<Attribute>& from, const Ref<Attribute>& to) {
            return from->array == to->array && canFeed(*from, *to);
        };
        return source.isCompound() && std::ranges::equal(source.children, destination.children, childFits);
    }
    return std::ranges::any_of(source.dataTypes, [&](MFnData::Type type) { return destination.acceptsData(type); }) ||
           std::ranges::any_of(source.pluginDataTypes,
                               [&](MTypeId id) { return destination.acceptsData(MFnData::kPlugin, id); });
}

/// Keeps an array's count of connected elements, around a change to one of them.
class ConnectionCount {
public:
    // Must be made before the change, as the destructor compares the state then with the state
    // now. The difference is 1, 0 or -1, and 0 leaves the count alone.
    explicit ConnectionCount(Slot& slot) : m_slot(slot), m_wasConnected(slot.isConnected()) {}
    ~ConnectionCount()
    {
        if (m_slot.logicalIndex != Slot::noIndex)
            if (const int change = m_slot.isConnected() - m_wasConnected)
                m_slot.parent->links().connectedElements += change;
    }

private:
    Slot& m_slot;
    bool m_wasConnected = false;
};

std::size_t placeAmongDestinations(const Slot& source, std::uint64_t order)
{
    // The list is sorted by order. Among destinations with orders 3, 7 and 9, a restored 5 gets
    // place 1, and an existing 7 is found at that same place.
    const std::vector<Slot*>& destinations = source.destinations();
    return static_cast<std::size_t>(std::ranges::lower_bound(destinations, order, {}, &Slot::connectionOrder) -
                                    destinations.begin());
}

void link(Slot& source, Slot& destination, std::uint64_t order)
{
    const ConnectionCount counts[] = {ConnectionCount(source), ConnectionCount(destination)};
    // The place is sought before the destination joins the list, while the list is still sorted;
    // its own order is set a few lines below.
    source.insertDestination(placeAmongDestinations(source, order), destination);
    destination.setSource(&source);
    Slot::Links& links = destination.links();
    links.connectionOrder = order;

    std::vector<Node::Evaluation::Input>& inputs = destination.node()->evaluation.inputs;
    // The slot remembers its place in the node's input list, so unlink need not search for it.
    links.inputPosition = static_cast<std::uint32_t>(inputs.size());
    inputs.push_back({&destination, source.node()});
}

void unlink(Slot& destination)
{
    Slot& source = *destination.source();
    const ConnectionCount counts[] = {ConnectionCount(source), ConnectionCount(destination)};
    source.eraseDestination(placeAmongDestinations(source, destination.connectionOrder()));
    destination.setSource(nullptr);

    std::vector<Node::Evaluation::Input>& inputs = destination.node()->evaluation.inputs;
    const std::uint32_t position = destination.links().inputPosition;
    // The last entry fills the gap and is told its new place. Removing A from A, B, C leaves C, B,
    // with C now at 0. If the removed entry is itself the last, this changes nothing before the
    // pop.
    inputs[position] = inputs.back();
    inputs.back().slot->links().inputPosition = position;
    inputs.pop_back();
}

/// Unlinks the input, which keeps the last value that its source had. Nothing is evaluated for that.
void release(Slot& input)
{
    Slot& source = *input.source();
    // A clean input already holds the value, and a dirty source has no current one to give. The
    // copy must come before unlink, while the two still belong together.
    if (input.dirty && !source.dirty && input.attribute->kind != AttributeKind::Message)
        copyValues(source, input);
    unlink(input);
    // Without a source, a slot that is neither computed nor driven has nothing left to clean it,
    // so its present value has to count as final. This must follow unlink, or the old connection
    // could still count as driving it.
    input.visit([](Slot& slot) { slot.dirty &= slot.computed || slot.driven(); });
    if (input.attribute->disconnectBehavior == MFnAttribute::kReset && input.isLeaf())
        input.value = input.attribute->defaultValue;
    // Comes last, so that whatever is told of the change finds the input unlinked and its value
    // settled.
    dirtyDependents(input);
}

/// Removes the element that the slot is or lies in, if its array asks for that and nothing else holds it.
void removeIfAbandoned(Slot& slot)
{
    // Climbs to the nearest array element. Elements of arrays further out are not considered.
    Slot* element = &slot;
    while (element && element->logicalIndex == Slot::noIndex)
        element = element->parent;
    if (element && element->parent && element->attribute->disconnectBehavior == MFnAttribute::kDelete &&
        !element->hasConnectionsWithin())
        element->parent->removeElement(element->logicalIndex);
}

/// The elements of `spared` stay, whatever their disconnect behaviour.
void breakConnection(Slot& input, const Node* spared = nullptr)
{
    // Both ends are held, because removing an element may otherwise destroy a slot that is still
    // needed here. The source has to be noted before release clears it.
    const Ref<Slot> ends[] = {input.source(), &input};
    release(input);
    for (const Ref<Slot>& end : ends)
        if (end->node() != spared)
            removeIfAbandoned(*end);
}

/// The destination ends of all the node's connections, each once.
std::vector<Ref<Slot>> connectedInputs(const Node& node)
{
    std::vector<Ref<Slot>> inputs;
    node.visitSlots([&](Slot& slot) {
        // A connection within the node is met at both of its ends; it is taken from the source's
        // destinations and skipped here, so that it is listed once.
        if (slot.source() && slot.source()->node() != &node)
            inputs.emplace_back(&slot);
        inputs.insert(inputs.end(), slot.destinations().begin(), slot.destinations().end());
    });
    // Last first, so that lists shrink at their ends.
    std::ranges::reverse(inputs);
    return inputs;
}

Dormant::End dormantEnd(const Plug& plug, const Node& keeper)
{
    // A null node stands for the keeper itself, and plugOf turns it back. The end is kept as a
    // path because its slot may be removed while the connection sleeps.
    return {&plug.node() == &keeper ? nullptr : &plug.node(), &plug.attribute(), plug.indices()};
}

Plug plugOf(const Dormant::End& end, Node& keeper)
{
    return Plug(end.node ? *end.node : keeper, *end.attribute, end.indices);
}

void putToSleep(const Connection& connection, std::uint64_t order, Node& keeper)
{
    // A destroyed keeper cannot come back, so the connection is dropped for good.
    if (keeper.state() != NodeState::Destroyed)
        keeper.dormantConnections.push_back(
            {dormantEnd(connection.source, keeper), dormantEnd(connection.destination, keeper), order});
}

Slot* connectedInput(const Plug& source, const Plug& destination)
{
    Slot* input = destination.find();
    // The middle test matters: without it, an unconnected input and a source that has no slot
    // would both give null and seem connected.
    return input && input->source() && input->source() == source.find() ? input : nullptr;
}

} // namespace

void checkConnection(const Plug& source, const Plug& destination)
{
    const auto refuse = [&](const char* reason) {
        throw Error("'" + source.name() + "' cannot be connected to '" + destination.name() + "': " + reason);
    };
    // The checks run on the element that connect will link, while messages keep the name that the
    // caller gave.
    const Plug from = source.instance();
    if (from.node().isDeleted() || destination.node().isDeleted())
        refuse("the node is deleted.");
    if (from == destination)
        refuse("they are the same.");
    if (!from.isComplete() || !destination.isComplete() || from.isArray() != destination.isArray())
        refuse("an array index is missing.");
    if (!from.attribute().connectable || !destination.attribute().connectable)
        refuse("the attribute is not connectable.");
    if (!destination.attribute().writable)
        refuse("the destination is not writable.");
    if (destination.isLocked())
        refuse("the destination is locked.");
    if (!canFeed(from.attribute(), destination.attribute()))
        refuse("their types do not match.");
}

void connect(const Plug& source, const Plug& destination)
{
    checkConnection(source, destination);
    // Checked before either slot is asked for, so a refusal changes nothing.
    if (const Plug present = destination.source())
        throw Error("'" + destination.name() + "' already has an incoming connection from '" + present.name() + "'.");
    Slot& input = destination.slot();
    link(source.instance().slot(), input, ++connectionCount);
    dirtyInput(input);
}

void disconnect(const Plug& source, const Plug& destination)
{
    Slot* input = connectedInput(source.instance(), destination);
    if (!input)
        throw Error("There is no connection from '" + source.name() + "' to '" + destination.name() + "'.");
    breakConnection(*input);
}

void restoreConnection(const Connection& connection, std::uint64_t order)
{
    const auto& [source, destination] = connection;
    // If both ends are deleted, the source keeps the record. When the source is back,
    // resumeConnections comes through here again and hands the record to the destination, which is
    // still deleted.
    for (Node* node : {&source.node(), &destination.node()})
        if (node->isDeleted())
            return putToSleep(connection, order, *node);
    if (connectedInput(source, destination))
        return;

    if (Slot* input = destination.find(); input && input->source())
        breakConnection(*input);
    // Looked up afresh, since breaking the old connection may have removed the array element that
    // the input was in.
    Slot& input = destination.slot();
    link(source.slot(), input, order);
    dirtyInput(input);
}

void dropConnection(const Connection& connection)
{
    if (Slot* input = connectedInput(connection.source, connection.destination))
        return breakConnection(*input);

    // The connection may be asleep at either node. The ends are built anew for each keeper,
    // because a null node means a different one in each list.
    for (Node* keeper : {&connection.source.node(), &connection.destination.node()}) {
        const Dormant::End source = dormantEnd(connection.source, *keeper);
        const Dormant::End destination = dormantEnd(connection.destination, *keeper);
        std::erase_if(keeper->dormantConnections, [&](const Dormant& dormant) {
            return dormant.source == source && dormant.destination == destination;
        });
    }
}

void severConnections(Node& node)
{
    for (const Ref<Slot>& input : connectedInputs(node))
        breakConnection(*input, &node);
}

void suspendConnections(Node& node)
{
    for (const Ref<Slot>& input : connectedInputs(node)) {
        // The record is made first, as breaking the connection clears the source and may remove
        // the element.
        putToSleep({Plug(*input->source()), Plug(*input)}, input->connectionOrder(), node);
        breakConnection(*input, &node);
    }
}

void resumeConnections(Node& node)
{
    // The list is emptied first, since restoreConnection may put a connection back to sleep on
    // this node while the loop runs.
    std::vector<Dormant> dormant = std::exchange(node.dormantConnections, {});
    // In this order the connection made later wins if two claim the same input, as it displaces
    // the earlier one.
    std::ranges::sort(dormant, {}, &Dormant::order);
    for (const auto& [source, destination, order] : dormant)
        attempt([&] { restoreConnection({plugOf(source, node), plugOf(destination, node)}, order); });
}

} // namespace host
