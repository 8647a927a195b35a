#pragma once

namespace host {

class Attribute;
class Node;
class Plug;

/// The part of a node that its type supplies: its private state and how it computes. One for each node.
class Behaviour {
public:
    virtual ~Behaviour() = default;

    /// Called once, when the node has its name and its parent.
    virtual void created(Node&) {}

    /// Called for a dynamic attribute before the node has any value for it.
    virtual void attributeAdded(Attribute&) {}

    /// Called for a dirty, affected plug that is pulled; answers with `Plug::write` or `Plug::clean`.
    virtual void compute(const Plug&) {}

    /// An input was set, connected, disconnected or dirtied from upstream. Dirt from upstream is told only once
    /// until something of the node is read again. Must neither evaluate nor edit the graph.
    virtual void dirtied(const Attribute&) {}
};

} // namespace host
