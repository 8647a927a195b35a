/*
 * Lets scripts step the shared undo stack back or forward, or empty it; each command refuses
 * operands, and undo and redo end with an error when the stack reports that there was nothing to
 * do.
 */
#include "graph/Undo.h"
#include "mel/Command.h"

namespace host::mel {
namespace {

Value runUndo(const Arguments& arguments)
{
    arguments.expectOperands(0);
    if (!undoStack().undo())
        fail("There are no more commands to undo.");
    return {};
}

Value runRedo(const Arguments& arguments)
{
    arguments.expectOperands(0);
    if (!undoStack().redo())
        fail("There are no more commands to redo.");
    return {};
}

Value runFlushUndo(const Arguments& arguments)
{
    arguments.expectOperands(0);
    undoStack().clear();
    return {};
}

const Command undo("undo", {}, runUndo);
const Command redo("redo", {}, runRedo);
const Command flushUndo("flushUndo", {}, runFlushUndo);

} // namespace
} // namespace host::mel
