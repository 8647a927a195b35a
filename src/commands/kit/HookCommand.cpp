/*
 * Carries out undo and redo for the plug-in's commands, and gives their operations common ways to
 * report errors and look up nodes.
 */
#include "commands/kit/HookCommand.h"

#include "core/node/Console.h"

MSyntax syntaxOf(std::initializer_list<Flag> flags)
{
    MSyntax syntax;
    for (const auto& [shortName, longName, types] : flags)
        syntax.addFlag(shortName, longName, types[0], types[1], types[2]);
    return syntax;
}

MStatus HookCommand::undoIt()
{
    // Undoing the network's settings can bring back the blocked `nodeState` that was current when
    // they ran. The freeze therefore follows, and writes the states found before the command.
    m_network.undo();
    m_freeze.undo();
    return MS::kSuccess;
}

MStatus HookCommand::redoIt()
{
    m_network.commit();
    m_freeze.redo();
    return MS::kSuccess;
}

void HookCommand::fail(const MString& reason)
{
    displayError(m_operation + ": " + reason);
    m_outcome = MS::kFailure;
}

void HookCommand::reportNothingSelected(const char* whatItNeeds) const
{
    printMessage(m_operation, ": nothing to do; select ", whatItNeeds, "\n");
}

SceneNode HookCommand::requireNode(const MString& name)
{
    const SceneNode node = SceneNode::named(name);
    if (!node)
        fail("no node is named \"" + name + "\"");
    return node;
}

SceneNode HookCommand::requireDagNode(const MString& name)
{
    const SceneNode node = requireNode(name);
    // A missing node has already been reported by `requireNode`.
    if (!node || node.isDag())
        return node;
    fail("\"" + name + "\" is no DAG node");
    return {};
}
