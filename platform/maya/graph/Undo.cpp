/*
 * Collects changes into a journal and moves finished journals between the done and undone stacks.
 * The active journal is global: a Recording swaps it in and puts the former one back, so
 * recordings must end in the reverse order of their start.
 */
#include "graph/Undo.h"

#include "graph/Error.h"

#include <utility>

namespace host {

namespace {

/// Empty outside every Recording; null inside one that records nothing.
std::optional<Journal*> activeJournal;

} // namespace

void Journal::add(std::function<void()> undo, std::function<void()> redo)
{
    m_changes.push_back({std::move(undo), std::move(redo)});
}

void Journal::undo() const
{
    const Recording unrecorded(nullptr);
    // Backwards, since a later change may build on an earlier one.
    for (auto change = m_changes.rbegin(); change != m_changes.rend(); ++change)
        attempt(change->undo);
}

void Journal::redo() const
{
    const Recording unrecorded(nullptr);
    for (const Change& change : m_changes)
        attempt(change.redo);
}

Recording::Recording(Journal* journal) : m_outer(std::exchange(activeJournal, journal)) {}

Recording::~Recording()
{
    activeJournal = m_outer;
}

UndoStep::UndoStep()
{
    // This asks whether a Recording exists, not whether it has a journal: inside a null one the
    // step stays idle as well.
    if (!activeJournal)
        m_recording.emplace(&m_journal);
}

UndoStep::~UndoStep()
{
    // Recording ends before the journal is moved away, so that activeJournal no longer points to
    // it. An idle step has an empty journal and pushes nothing.
    m_recording.reset();
    if (!m_journal.empty())
        undoStack().push(std::move(m_journal));
}

bool isRecording()
{
    return activeJournal.value_or(nullptr) != nullptr;
}

void record(std::function<void()> undo, std::function<void()> redo)
{
    if (isRecording())
        (*activeJournal)->add(std::move(undo), std::move(redo));
}

void UndoStack::push(Journal step)
{
    m_done.push_back(std::move(step));
    m_undone.clear();
}

bool UndoStack::undo()
{
    if (m_done.empty())
        return false;
    // The step leaves its stack before it runs, so a change to the stacks meanwhile cannot destroy
    // it.
    Journal step = std::move(m_done.back());
    m_done.pop_back();
    step.undo();
    m_undone.push_back(std::move(step));
    return true;
}

bool UndoStack::redo()
{
    if (m_undone.empty())
        return false;
    Journal step = std::move(m_undone.back());
    m_undone.pop_back();
    step.redo();
    m_done.push_back(std::move(step));
    return true;
}

void UndoStack::clear()
{
    m_undone.clear();
    m_done.clear();
}

UndoStack& undoStack()
{
    // Never destroyed: its entries may hold the commands of a module that is gone when the program exits.
    static UndoStack* const stack = new UndoStack;
    return *stack;
}

} // namespace host
