/*
 * Implements the shadingNode and sets commands. Names are turned into nodes by membersNamed, and
 * addMember then makes the connections that count as membership. Joining a shading engine first
 * breaks the shape's links to other shading engines, while plain sets may overlap freely.
 */
#include "graph/Dag.h"
#include "graph/Edits.h"
#include "mel/Command.h"
#include "mel/Objects.h"
#include "nodes/shading/Sets.h"

#include <algorithm>

namespace host {
namespace {

using mel::Arguments;
using mel::fail;

// One of the two flags must be present, but which one makes no difference to the node; its type
// comes from the operand alone. The new node becomes the selection.
mel::Value runShadingNode(const Arguments& arguments)
{
    arguments.expectOperands(1);
    if (!arguments.has("asShader") && !arguments.has("asTexture"))
        fail("-asShader or -asTexture is needed.");
    Node& node = edit::createNode(arguments.names()[0], arguments.text("name"));
    mel::selectOnly(node.toMObject());
    return node.name();
}

const mel::Command shadingNode("shadingNode", {{"as", "asShader"}, {"at", "asTexture"}, {"n", "name", "s"}},
                               runShadingNode);

Node& setNamed(const std::string& name)
{
    Node& set = scene().node(name);
    if (!set.hasFn(MFn::kSet))
        fail(name + " is not a set.");
    return set;
}

/// A shading engine takes the shapes in and below what is named; any other set takes that itself.
std::vector<Ref<Node>> membersNamed(const mel::Strings& names, bool forShading)
{
    // A shape reached through two names, such as its own and its parent's, is listed twice;
    // addMember copes with the repeat.
    std::vector<Ref<Node>> members;
    for (const std::string& name : names) {
        Node& node = scene().node(name);
        if (!node.isDag())
            fail(name + " is not a DAG object.");
        if (!forShading) {
            members.push_back(&node);
            continue;
        }
        for (const Ref<Node>& below : subtree(node, false))
            if (below->isShape() && !isIntermediate(*below))
                members.push_back(below);
    }
    return members;
}

void addMember(Node& set, Node& member)
{
    // Drops links of the whole shape and of its object groups alike, this engine's included, so no
    // per-group assignment outlives the new one. The memberships are a finished list, so breaking
    // links inside the loop does not disturb it.
    if (set.hasFn(MFn::kShadingEngine))
        for (const Membership& former : shadingMemberships(member))
            edit::disconnect(former.member, former.placeInSet);

    const Plug instance = member.plug(*baseAttributes().instObjGroups).element(0);
    // Without this test, adding a member to a plain set twice would take up two elements and list
    // it twice.
    if (std::ranges::none_of(instance.destinations(), [&](const Plug& place) { return &place.node() == &set; }))
        edit::connect(instance, set.plug("dagSetMembers").nextElement());
}

mel::Strings memberNames(Node& set)
{
    mel::Strings names;
    // Elements that nothing feeds are skipped. A shape that belongs through two object groups
    // appears twice, since each group feeds its own element.
    for (const Plug& place : set.plug("dagSetMembers").elements())
        if (const Plug member = place.source())
            names.push_back(partialPathName(member.node()));
    return names;
}

mel::Value createSet(const Arguments& arguments)
{
    const bool renderable = arguments.boolean("renderable", false);
    // The -empty flag wins over any operands. With no operands and nothing selected the set also
    // starts empty, without asking targetNames for anything.
    const bool startsEmpty = arguments.has("empty") || (arguments.operands().empty() && scene().selection().empty());
    // Resolved before the set is created, so a wrong name fails without leaving a new, empty set
    // in the scene.
    const auto members = membersNamed(startsEmpty ? mel::Strings() : mel::targetNames(arguments), renderable);

    Node& set = edit::createNode(renderable ? "shadingEngine" : "objectSet", arguments.text("name", "set#"));
    // A new shading engine shows lambert1 until another material is connected, unless
    // -noSurfaceShader asks for none.
    if (renderable && !arguments.boolean("noSurfaceShader", false))
        edit::connect(scene().plug("lambert1.outColor"), set.plug("surfaceShader"));
    for (const Ref<Node>& member : members)
        addMember(set, *member);
    return set.name();
}

// The modes are tried in a fixed order: query, then -forceElement, then creation. That is why
// -forceElement works with or without -edit, and why -edit alone has to be refused before it
// reaches createSet.
mel::Value runSets(const Arguments& arguments)
{
    if (arguments.isQuery()) {
        arguments.expectOperands(1);
        return memberNames(setNamed(arguments.names()[0]));
    }
    if (arguments.has("forceElement")) {
        Node& set = setNamed(arguments.text("forceElement"));
        for (const Ref<Node>& member : membersNamed(mel::targetNames(arguments), set.hasFn(MFn::kShadingEngine)))
            addMember(set, *member);
        return {};
    }
    if (arguments.has("edit"))
        fail("Nothing to edit: -forceElement is needed.");
    return createSet(arguments);
}

const mel::Command sets("sets",
                        {mel::QueryFlag,
                         mel::EditFlag,
                         {"n", "name", "s"},
                         {"em", "empty"},
                         {"r", "renderable", "b"},
                         {"nss", "noSurfaceShader", "b"},
                         {"fe", "forceElement", "s"}},
                        runSets);

} // namespace
} // namespace host
