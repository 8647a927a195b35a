/*
 * Creates, deletes, renames and selects nodes on behalf of scripts. Names are resolved first and
 * the scene is changed through the edit functions afterwards, so a failed lookup changes nothing.
 * Creating a node also selects it, and both creating and renaming return the name read back from
 * the node.
 */
#include "graph/Edits.h"
#include "mel/Command.h"
#include "mel/Lookup.h"
#include "mel/Selecting.h"

namespace host::mel {
namespace {

Value runCreateNode(const Arguments& arguments)
{
    const std::string type = arguments.soleName();
    Node* parent = arguments.has("parent") ? &lookUpDagNode(arguments.text("parent")) : nullptr;
    Node& node = edit::createNode(type, arguments.text("name"), parent);
    edit::select({{&node}});
    return nameOf(node);
}

Value runDelete(const Arguments& arguments)
{
    edit::deleteNodes(targetNodes(arguments.names()));
    return {};
}

Value runRename(const Arguments& arguments)
{
    arguments.expectOperands(1, 2);
    Strings names = arguments.names();
    // A copy, because pop_back destroys the string that back() refers to. What remains in names is
    // the object, or nothing when only the new name was given.
    const std::string newName = names.back();
    names.pop_back();
    if (newName.empty())
        fail("The new name is empty.");
    const std::vector<Ref<Node>> nodes = targetNodes(names);
    if (nodes.size() != 1)
        fail("Exactly one object is needed.");
    edit::rename(*nodes.front(), newName);
    return nameOf(*nodes.front());
}

MGlobal::ListAdjustment adjustmentOf(const Arguments& arguments)
{
    // Checked in a fixed order, so -add beats -deselect and -deselect beats -toggle; with none of
    // them the selection is replaced.
    if (arguments.has("add"))
        return MGlobal::kAddToList;
    if (arguments.has("deselect"))
        return MGlobal::kRemoveFromList;
    return arguments.has("toggle") ? MGlobal::kXORWithList : MGlobal::kReplaceList;
}

Value runSelect(const Arguments& arguments)
{
    if (arguments.has("clear"))
        edit::select({});
    else
        edit::select(adjustedSelection(lookUpItems(arguments.names()), adjustmentOf(arguments)));
    return {};
}

const Command createNode("createNode", {{"n", "name", "s"}, {"p", "parent", "s"}}, runCreateNode);
const Command deleteNodes("delete", {}, runDelete);
const Command renameNode("rename", {}, runRename);
const Command selectItems(
    "select",
    {{"r", "replace"}, {"add", "add"}, {"d", "deselect"}, {"tgl", "toggle"}, {"cl", "clear"}, {"ne", "noExpand"}},
    runSelect);

} // namespace
} // namespace host::mel
