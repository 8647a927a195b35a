/*
 * Connects and disconnects plugs and lists what nodes or plugs are connected to. connectAttr and
 * disconnectAttr both read their two operands through namedConnection, source first, and change
 * the graph through the edit functions. For listConnections, each operand is resolved to a plug or
 * to nodes and handed to one ConnectionList, which walks the connections, filters them and gathers
 * the names in the order found.
 */
#include "graph/Edits.h"
#include "mel/Command.h"
#include "mel/Console.h"
#include "mel/Lookup.h"

#include <algorithm>

namespace host::mel {
namespace {

Connection namedConnection(const Arguments& arguments)
{
    // Makes sure that there are two operands before the names are indexed.
    arguments.expectOperands(2);
    const Strings names = arguments.names();
    return {lookUpPlug(names[0]).instance(), lookUpPlug(names[1])};
}

Value runConnect(const Arguments& arguments)
{
    const auto [source, destination] = namedConnection(arguments);
    // Making a connection that is already there is harmless, with or without -force.
    if (destination.source() == source)
        printWarning("'" + source.name() + "' is already connected to '" + destination.name() + "'.");
    else
        edit::connect(source, destination, arguments.has("force"));
    // Returned in both cases, so a script gets the same text whether the connection is new or was
    // already there.
    return "Connected " + source.name() + " to " + destination.name() + ".";
}

Value runDisconnect(const Arguments& arguments)
{
    const auto [source, destination] = namedConnection(arguments);
    edit::disconnect(source, destination);
    return "Disconnect " + source.name() + " from " + destination.name() + ".";
}

/// Whether a plug is the other, or one of its children or elements.
bool isWithin(const Plug& plug, const Plug& outer)
{
    // An outer index of noIndex stands for all elements, so it matches 3, while an outer index of
    // 2 does not.
    const auto matches = [](int index, int outerIndex) { return outerIndex == Plug::noIndex || index == outerIndex; };
    // Both lists of indices must also have the same length for equal to hold.
    return plug.attribute().isWithin(outer.attribute()) && std::ranges::equal(plug.indices(), outer.indices(), matches);
}

// Gathers names over several calls without removing duplicates, so a node reached by two
// connections is named twice. It keeps a reference to the arguments and must not outlive them.
class ConnectionList {
public:
    explicit ConnectionList(const Arguments& arguments) : m_arguments(arguments) {}

    /// A null `part` stands for the whole node.
    void addConnectionsOf(const Node& node, const Plug& part)
    {
        // Both directions are on by default; "-source false" leaves only the outgoing connections.
        // The node's own plug is the destination of an incoming connection and the source of an
        // outgoing one, hence the swapped order in the two calls.
        if (m_arguments.boolean("source", true))
            for (const Connection& connection : node.incoming())
                add(connection.destination, connection.source, part);
        if (m_arguments.boolean("destination", true))
            for (const Connection& connection : node.outgoing())
                add(connection.source, connection.destination, part);
    }

    const Strings& names() const { return m_names; }

private:
    void add(const Plug& own, const Plug& other, const Plug& part)
    {
        const Node& node = other.node();
        // The part is compared with the node's own plug, the type with the node at the other end.
        if ((part && !isWithin(own, part)) ||
            (m_arguments.has("type") && !isOfAnyType(node, {m_arguments.text("type")})))
            return;
        // The own plug goes in just before its partner, so with -connections the list reads in
        // pairs: own, other, own, other.
        if (m_arguments.boolean("connections", false))
            m_names.push_back(own.name());
        // Without -plugs the other node is named, and a shape is replaced by its parent unless
        // -shapes is set.
        if (m_arguments.boolean("plugs", false))
            m_names.push_back(other.name());
        else
            m_names.push_back(nameOf(node.isShape() && !m_arguments.boolean("shapes", false) ? *node.parent() : node));
    }

    const Arguments& m_arguments;
    Strings m_names;
};

Value runListConnections(const Arguments& arguments)
{
    ConnectionList list(arguments);
    const auto addNodes = [&](const Strings& names) {
        for (const Ref<Node>& node : targetNodes(names))
            list.addConnectionsOf(*node, {});
    };
    // With no operands the choice of nodes is left to targetNodes, which gets an empty list.
    if (arguments.operands().empty())
        addNodes({});
    for (const std::string& name : arguments.names()) {
        // A name is tried as a plug first, which limits the list to that plug and what lies within
        // it. Only when no plug is found is it taken as a name of nodes.
        if (const Plug plug = scene().findPlug(name))
            list.addConnectionsOf(plug.node(), plug);
        else
            addNodes({name});
    }
    return list.names();
}

const Command connectAttr("connectAttr", {{"f", "force"}}, runConnect);
const Command disconnectAttr("disconnectAttr", {}, runDisconnect);
const Command listConnections("listConnections",
                              {{"s", "source", "b"},
                               {"d", "destination", "b"},
                               {"p", "plugs", "b"},
                               {"c", "connections", "b"},
                               {"sh", "shapes", "b"},
                               {"t", "type", "s"}},
                              runListConnections);

} // namespace
} // namespace host::mel
