#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace host {

/// Changes that were made, each with the way back and the way forward again.
class Journal {
public:
    void add(std::function<void()> undo, std::function<void()> redo);
    bool empty() const { return m_changes.empty(); }

    /// Nothing is recorded meanwhile. A change that the scene now refuses is passed over.
    void undo() const;
    void redo() const;

private:
    struct Change {
        std::function<void()> undo;
        std::function<void()> redo;
    };
    std::vector<Change> m_changes;
};

/// While it lives, changes are recorded in the journal, or nowhere when that is null.
/// Computes, undo and redo run with recording off.
class Recording {
public:
    explicit Recording(Journal* journal);
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

private:
    std::optional<Journal*> m_outer;
};

/// What is recorded while it lives becomes one entry of the undo stack, also when an exception ends it.
/// Inside another step or a Recording it does nothing.
class UndoStep {
public:
    UndoStep();
    ~UndoStep();

private:
    Journal m_journal;
    std::optional<Recording> m_recording;
};

bool isRecording();
/// Records a change that has just been made, if anything is recording.
void record(std::function<void()> undo, std::function<void()> redo);

class UndoStack {
public:
    /// Forgets what could be redone.
    void push(Journal step);
    /// False when there is nothing to undo, or to redo.
    bool undo();
    bool redo();
    void clear();

private:
    std::vector<Journal> m_done;
    std::vector<Journal> m_undone;
};

UndoStack& undoStack();

} // namespace host
