/*
 * Runs queued actions in order, each under its own journal: a step's first run records its edits,
 * and later runs and undo only replay that journal.
 */
#include "graph/EditQueue.h"

#include "graph/Edits.h"

namespace host {

EditQueue::~EditQueue()
{
    for (const Step& step : m_steps)
        if (step.action && step.pendingNode && step.pendingNode->state() == NodeState::Pending)
            scene().destroy(*step.pendingNode);
}

void EditQueue::add(std::function<void()> action)
{
    m_steps.emplace_back().action = std::move(action);
}

void EditQueue::addCreation(const Ref<Node>& pendingNode)
{
    add([node = pendingNode.get()] { edit::addNode(*node); });
    m_steps.back().pendingNode = pendingNode;
}

bool EditQueue::run()
{
    bool allRan = true;
    while (m_cursor < m_steps.size()) {
        Step& step = m_steps[m_cursor++];
        // Taking the action out marks the step as run, refused or not, so a run after an undo
        // redoes its journal instead.
        if (const auto action = std::exchange(step.action, nullptr)) {
            const Recording recording(&step.journal);
            allRan &= attempt(action);
        } else {
            step.journal.redo();
        }
    }
    return allRan;
}

void EditQueue::undo()
{
    while (m_cursor > 0)
        m_steps[--m_cursor].journal.undo();
}

} // namespace host
