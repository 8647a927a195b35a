/*
 * Blocks nodes through `nodeState` and turns the plug-in's own switches off and on in a set order.
 * `hold` notes the state found and the state wanted for each node it reaches, and `writeStates`
 * applies one or the other, which serves freezing, unfreezing, undo and redo alike. The switches
 * take a separate path through `write`: queued until `commit` when there is a network, set at once
 * otherwise.
 */
#include "commands/kit/Freeze.h"

#include "commands/kit/Search.h"
#include "core/node/TypeIds.h"

#include <algorithm>
#include <array>

namespace {

enum NodeState { Running = 0, Blocking = 2 };

/// The attribute that stops the nodes of a type.
struct Switch {
    // Held by reference, so the type ids must outlive these tables.
    const MTypeId& type;
    const char* attribute = nullptr;
    int runningValue = 0;
};

const Switch debrisEmit{TypeIds::debrisEmit, "ActiveFlag", 1};
const Switch damageObject{TypeIds::damageObject, "ActiveFlag", 1};
const Switch glueObject{TypeIds::glueObject, "ActiveFlag", 1};
const Switch rigidSolver{TypeIds::voSolver, "BlockFlag", 0};
const Switch debrisSolver{TypeIds::debrisSolver, "BlockFlag", 0};
const Switch glueSolver{TypeIds::glueSolver, "BlockFlag", 0};
const Switch rigidBody{TypeIds::voRigidBody, "BlockFlag", 0};

// Those that pull stop first, and those that are pulled start first.
const std::array stoppingOrder = {debrisEmit,   damageObject, glueObject, rigidSolver,
                                  debrisSolver, glueSolver,   rigidBody};
// Must list the same types as `stoppingOrder`; one left out here would be switched off by `freeze`
// and stay off.
const std::array startingOrder = {rigidBody,    glueSolver, debrisSolver, debrisEmit,
                                  damageObject, glueObject, rigidSolver};

bool hasSwitch(const SceneNode& node)
{
    return std::ranges::any_of(stoppingOrder, [&](const Switch& entry) { return node.is(entry.type); });
}

} // namespace

void Freeze::freeze(Reach reach)
{
    blockStates(reach);
    for (const Switch& entry : stoppingOrder)
        for (const SceneNode& node : allNodes(entry.type))
            write(node, entry.attribute, !entry.runningValue);
    commit();
}

void Freeze::blockStates(Reach reach)
{
    hold(reach, Blocking);
    writeStates(&HeldNode::stateAfter);
}

void Freeze::unfreeze(Reach reach)
{
    if (m_held.empty())
        hold(reach, Running);
    else
        for (HeldNode& held : m_held)
            held.stateAfter = held.handle.isValid() && hasSwitch(held.handle.object()) ? Running : held.stateBefore;

    for (const Switch& entry : startingOrder) {
        for (const SceneNode& node : allNodes(entry.type)) {
            write(node, entry.attribute, entry.runningValue);
            write(node, "nodeState", Running);
        }
    }
    commit();
    writeStates(&HeldNode::stateAfter);
}

void Freeze::undo() const
{
    writeStates(&HeldNode::stateBefore);
}

void Freeze::redo() const
{
    writeStates(&HeldNode::stateAfter);
}

void Freeze::hold(Reach reach, int state)
{
    for (const SceneNode& node : allNodes())
        if (int found = Running; (reach == Reach::AllNodes || node.isDag()) && node["nodeState"].getValue(found))
            m_held.push_back({MObjectHandle(node.object()), found, state});
}

void Freeze::writeStates(int HeldNode::*state) const
{
    // A node may have been deleted since it was held, so its handle is tested before use.
    for (const HeldNode& held : m_held)
        if (held.handle.isValid())
            SceneNode(held.handle.object())["nodeState"].setValue(held.*state);
}

void Freeze::write(const SceneNode& node, const char* attribute, int value)
{
    if (m_network)
        m_network->set(node, attribute, value);
    else
        node[attribute].setValue(value);
}

void Freeze::commit()
{
    if (m_network)
        m_network->settings.doIt();
}
