#pragma once

#include "graph/Node.h"
#include "graph/Undo.h"

#include <deque>

namespace host {

/// The steps of a modifier. Each runs once, recording what it does; undo and redo replay the record.
class EditQueue {
public:
    /// Destroys the nodes that were made but never added.
    ~EditQueue();

    /// The action throws Error to refuse the step.
    void add(std::function<void()> action);
    void addCreation(const Ref<Node>& pendingNode);

    /// False when a step was refused.
    bool run();
    void undo();

private:
    struct Step {
        /// Empty once the step has run.
        std::function<void()> action;
        Ref<Node> pendingNode;
        Journal journal;
    };

    /// A deque, because a running step may queue more.
    std::deque<Step> m_steps;
    /// The steps before this one are done.
    std::size_t m_cursor = 0;
};

} // namespace host
