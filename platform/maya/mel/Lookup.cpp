/*
 * Resolves the names given to commands into nodes, plugs and selection items, and turns nodes and
 * items back into names. The matching functions return an empty list when nothing fits, while the
 * lookUp functions end the command with an error. The target functions build on these and fall
 * back on the scene's selection when no names are given.
 */
#include "mel/Lookup.h"

#include "graph/Dag.h"
#include "mel/Components.h"
#include "mel/Error.h"
#include "mel/Text.h"

#include <algorithm>

namespace host::mel {
namespace {

[[noreturn]] void failUnknown(const std::string& name)
{
    fail("No object matches name: " + name);
}

Selection matchingNodes(const std::string& name)
{
    // A name that findNode resolves gives that one node; the scan over all nodes is left for
    // patterns.
    if (Node* node = scene().findNode(name))
        return {{node}};
    Selection items;
    if (isPattern(name))
        for (const Ref<Node>& node : scene().nodes())
            if (matchesPattern(node->name(), name))
                items.push_back({node});
    return items;
}

} // namespace

Node& lookUpNode(const std::string& name)
{
    Node* node = scene().findNode(name);
    if (!node)
        failUnknown(name);
    return *node;
}

Node& lookUpDagNode(const std::string& name)
{
    Node& node = lookUpNode(name);
    if (!node.isDag())
        fail(inQuotes(name) + " is not a DAG node.");
    return node;
}

Plug lookUpPlug(const std::string& name)
{
    Plug plug = scene().findPlug(name);
    if (!plug)
        failUnknown(name);
    return plug;
}

Selection matchingItems(const std::string& name)
{
    const auto component = parseComponent(name);
    if (!component)
        return matchingNodes(name);
    Selection items = matchingNodes(component->object);
    // Only a node with a shape can have components, so a pattern such as "w*.vtx[0]" skips its
    // other matches. shapeOf is asked only about DAG nodes.
    std::erase_if(items, [](const SelectionItem& item) {
        const Node* shape = item.node->isDag() ? shapeOf(*item.node) : nullptr;
        return !shape;
    });
    // For "wall.cv[0:2]" the object has 4 characters, so the text from position 5, "cv[0:2]", is
    // kept. The indices are not checked against the shape here.
    for (SelectionItem& item : items)
        item.component = name.substr(component->object.size() + 1);
    return items;
}

Selection lookUpItems(const Strings& names)
{
    Selection items;
    for (const std::string& name : names) {
        const Selection matches = matchingItems(name);
        // Each name needs a match of its own; one unknown name fails the whole call. Items are not
        // made unique, so a node matched by two names appears twice.
        if (matches.empty())
            failUnknown(name);
        items.insert(items.end(), matches.begin(), matches.end());
    }
    return items;
}

Selection targetItems(const Strings& names)
{
    // The selection stands in only for an empty list of names. Names that match nothing have
    // already failed in lookUpItems.
    Selection items = names.empty() ? scene().selection() : lookUpItems(names);
    if (items.empty())
        fail("No object is named or selected.");
    return items;
}

std::vector<Ref<Node>> targetNodes(const Strings& names)
{
    std::vector<Ref<Node>> nodes;
    for (const SelectionItem& item : targetItems(names)) {
        // A single component fails the call before any node is returned, so the caller never works
        // on part of the list.
        if (!item.component.empty())
            fail("Cannot work on the component " + inQuotes(nameOf(item)) + ".");
        nodes.push_back(item.node);
    }
    return nodes;
}

bool isOfAnyType(const Node& node, const Strings& typeNames)
{
    // isA gets the name held by the registered type, not the text as given. An empty list of types
    // gives false.
    return std::ranges::any_of(
        typeNames, [&](const std::string& typeName) { return node.type().isA(nodeTypes().get(typeName).name); });
}

std::string nameOf(const Node& node, bool fullPath)
{
    // A node outside the DAG has no path, so fullPath makes no difference to it.
    if (!node.isDag())
        return node.name();
    return fullPath ? fullPathName(node) : partialPathName(node);
}

std::string nameOf(const SelectionItem& item, bool fullPath)
{
    return nameOf(*item.node, fullPath) + (item.component.empty() ? "" : "." + item.component);
}

} // namespace host::mel
