/*
 * Answers questions about which nodes exist, how they are related and what type they have, without
 * changing the scene. The ls command gathers candidates, then filters them by type; listRelatives
 * walks from each target node to its parent, children or descendants. The other commands are
 * single lookups or one pass over the scene's nodes.
 */
#include "graph/Dag.h"
#include "mel/Command.h"
#include "mel/Lookup.h"
#include "mel/Selecting.h"

#include <algorithm>

namespace host::mel {
namespace {

/// The types that the flags ask for; none means any.
Strings wantedTypes(const Arguments& arguments)
{
    Strings types;
    for (const FlagUse& use : arguments.uses())
        if (use.is("type"))
            types.push_back(nodeTypes().get(use.text()).name);
    if (arguments.has("shapes"))
        types.emplace_back("shape");
    return types;
}

Selection candidatesOf(const Arguments& arguments)
{
    Selection items;
    for (const std::string& name : arguments.names())
        std::ranges::copy(matchingItems(name), std::back_inserter(items));
    // Tests the operands and not the items found: a pattern that matches nothing gives an empty
    // list instead of falling through to the selection or the whole scene.
    if (!arguments.operands().empty()) {
        if (arguments.has("selection"))
            std::erase_if(items, [selected = scene().selection()](const SelectionItem& item) {
                return std::ranges::find(selected, item) == selected.end();
            });
        return adjustedSelection(items, MGlobal::kReplaceList);
    }
    if (arguments.has("selection"))
        return scene().selection();
    for (const Ref<Node>& node : scene().nodes())
        items.push_back({node});
    return items;
}

Value runList(const Arguments& arguments)
{
    const Strings types = wantedTypes(arguments);
    Strings names;
    for (const SelectionItem& item : candidatesOf(arguments))
        if (types.empty() || isOfAnyType(*item.node, types))
            names.push_back(nameOf(item, arguments.has("long")));
    return names;
}

Value runListType(const Arguments& arguments)
{
    const std::string type = arguments.soleName();
    Strings names;
    // Compares the exact type name, so a node of a derived type is left out.
    for (const Ref<Node>& node : scene().nodes())
        if (node->type().name == type)
            names.push_back(nameOf(*node));
    // Closes the list even when no node matches, so the number of nodes is one less than the
    // number of entries.
    names.emplace_back("<done>");
    return names;
}

std::vector<Ref<Node>> relativesOf(Node& node, const Arguments& arguments)
{
    // The first flag in this order wins: -parent, then -allDescendents, then plain children.
    if (arguments.has("parent")) {
        Node* parent = node.parent();
        return parent && parent != &dagRoot(node) ? std::vector<Ref<Node>>{parent} : std::vector<Ref<Node>>{};
    }
    if (!arguments.has("allDescendents"))
        return node.children();
    // Deepest and last first, and without the node itself.
    const std::vector<Ref<Node>> below = subtree(node, false);
    // subtree puts the node itself first, so it comes last when reversed and the - 1 drops it: a,
    // b, c below a gives c, b.
    return {below.rbegin(), below.rend() - 1};
}

Value runListRelatives(const Arguments& arguments)
{
    Strings names;
    for (const Ref<Node>& node : targetNodes(arguments.names()))
        if (node->isDag())
            for (const Ref<Node>& relative : relativesOf(*node, arguments))
                if (relative->isShape() || !arguments.has("shapes"))
                    names.push_back(nameOf(*relative, arguments.has("fullPath")));
    return names;
}

Value runNodeType(const Arguments& arguments)
{
    const std::string name = arguments.soleName();
    // A dot marks a plug, and then the type of the plug's node is given.
    return (name.find('.') == std::string::npos ? lookUpNode(name) : lookUpPlug(name).node()).type().name;
}

Value runObjectExists(const Arguments& arguments)
{
    const std::string name = arguments.soleName();
    return scene().findPlug(name) || !matchingItems(name).empty();
}

const Command list("ls", {{"sl", "selection"}, {"typ", "type", "s"}, {"s", "shapes"}, {"l", "long"}}, runList);
const Command listType("lsType", {}, runListType);
const Command
    listRelatives("listRelatives",
                  {{"c", "children"}, {"s", "shapes"}, {"p", "parent"}, {"ad", "allDescendents"}, {"f", "fullPath"}},
                  runListRelatives);
const Command nodeType("nodeType", {}, runNodeType);
const Command objectExists("objExists", {}, runObjectExists);

} // namespace
} // namespace host::mel
