/*
 * Moves transforms under another parent, either an existing one or a newly made group. Both
 * commands first collect their nodes, then let checkMovable refuse the whole request, and only
 * then change the scene, with adopt moving one node at a time. The scene's world node stands for
 * the top level until it is turned into the null parent that the edits take. Each command leaves
 * its result selected and returns names read after the moves.
 */
#include "graph/Dag.h"
#include "graph/Edits.h"
#include "mel/Command.h"
#include "mel/Console.h"
#include "mel/Lookup.h"
#include "mel/Text.h"

#include <algorithm>

namespace host::mel {
namespace {

using Nodes = std::vector<Ref<Node>>;

/// Checked for all before any is moved, so that a refusal changes nothing.
void checkMovable(const Nodes& children, const Node& parent)
{
    if (!parent.isDag() || parent.isShape())
        fail(inQuotes(parent.name()) + " cannot have children.");
    for (const Ref<Node>& child : children) {
        if (!child->isDag() || child->isShape())
            fail(inQuotes(child->name()) + " is not a transform.");
        // isBelow counts a node as below itself, so a child that is also the parent is refused
        // here.
        if (isBelow(parent, *child))
            fail("Cannot put " + inQuotes(child->name()) + " under itself or one of its children.");
    }
}

void adopt(Node& parent, Node& child, bool keepsWorldMatrix)
{
    Node* const newParent = &parent == &scene().world() ? nullptr : &parent;
    if (!keepsWorldMatrix)
        return edit::reparent(child, newParent);
    // Both are read before the reparenting, which changes what parentMatrix gives. The new local
    // matrix is then the world matrix times the inverse of the new space: world x 5 under a parent
    // at x 3 becomes local x 2.
    const MMatrix world = worldMatrix(child);
    const MMatrix formerSpace = parentMatrix(child);
    edit::reparent(child, newParent);
    // Left alone where possible: a matrix does not remember whole turns.
    if (const MMatrix space = parentMatrix(child); space != formerSpace)
        edit::setLocalMatrix(child, world * space.inverse());
}

struct Family {
    Nodes children;
    Ref<Node> parent;
};

/// The objects named or selected. Without -world the last of them is the parent of the others.
Family familyOf(const Arguments& arguments)
{
    Family family{targetNodes(arguments.names()), &scene().world()};
    if (!arguments.has("world")) {
        if (family.children.size() < 2)
            fail("A child and a parent are needed.");
        family.parent = family.children.back();
        family.children.pop_back();
    }
    return family;
}

Value runParent(const Arguments& arguments)
{
    const auto [children, parent] = familyOf(arguments);
    checkMovable(children, *parent);

    Strings names;
    Selection moved;
    for (const Ref<Node>& child : children) {
        // Not an error: the child is not moved, yet still named and selected with the rest.
        if (child->parent() == parent.get())
            printWarning(inQuotes(child->name()) + " is already there.");
        else
            adopt(*parent, *child, !arguments.has("relative"));
        names.push_back(nameOf(*child));
        moved.push_back({child});
    }
    edit::select(moved);
    return names;
}

Node& lowestCommonParent(const Nodes& members)
{
    // Climbs from the first member's parent until every member lies strictly below. For a node
    // grouped with its own child, the search therefore ends above the node, never at it.
    Node* parent = members.empty() ? nullptr : members.front()->parent();
    const auto liesBelow = [&](const Ref<Node>& member) { return member.get() != parent && isBelow(*member, *parent); };
    while (parent && !std::ranges::all_of(members, liesBelow))
        parent = parent->parent();
    return parent ? *parent : scene().world();
}

Value runGroup(const Arguments& arguments)
{
    const bool isEmpty = arguments.has("empty");
    const Nodes members = isEmpty ? Nodes() : targetNodes(arguments.names());
    Node& parent = arguments.has("world") ? scene().world() : lowestCommonParent(members);
    checkMovable(members, parent);

    Node& group = edit::createNode("transform", arguments.text("name", isEmpty ? "null#" : "group#"),
                                   &parent == &scene().world() ? nullptr : &parent);
    for (const Ref<Node>& member : members)
        adopt(group, *member, true);
    edit::select({{&group}});
    return nameOf(group);
}

const Command parent("parent", {{"w", "world"}, {"r", "relative"}}, runParent);
const Command group("group", {{"em", "empty"}, {"n", "name", "s"}, {"w", "world"}}, runGroup);

} // namespace
} // namespace host::mel
