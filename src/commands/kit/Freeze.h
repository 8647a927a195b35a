#pragma once

#include "commands/kit/Network.h"

#include <maya/MObjectHandle.h>

#include <vector>

/// Stops the scene from evaluating, and lets it run again: nodes are blocked through their `nodeState`, and the
/// plug-in's solvers, bodies and emitters are switched off as well. The switches always end up running.
class Freeze {
public:
    /// The nodes whose `nodeState` is written. The switches are reached either way.
    enum class Reach { AllNodes, DagNodes };

    /// The switches are written at once and for good.
    Freeze() = default;
    /// The switches are written through the network's settings, and are undone with it.
    explicit Freeze(Network& network) : m_network(&network) {}

    void freeze(Reach reach);
    /// Blocks the nodes through their `nodeState` alone and leaves the switches as they are; `undo` lets them run.
    void blockStates(Reach reach);
    /// After a `freeze` of this object, nodes without a switch get back the state that it found. Otherwise all run.
    void unfreeze(Reach reach);

    /// Each follows the network's own, and leaves the node states as they were before, or after, the command.
    void undo() const;
    void redo() const;

private:
    struct HeldNode {
        MObjectHandle handle;
        int stateBefore = 0;
        int stateAfter = 0;
    };

    void hold(Reach reach, int state);
    void writeStates(int HeldNode::*state) const;
    void write(const SceneNode& node, const char* attribute, int value);
    void commit();

    Network* m_network = nullptr;
    std::vector<HeldNode> m_held;
};
