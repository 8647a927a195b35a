#include "mel/modules/PluginCommand.h"

#include "graph/Undo.h"
#include "mel/Error.h"
#include "mel/api/States.h"

#include <maya/MPxCommand.h>

#include <utility>

struct MPxCommandAccess {
    static void setSyntax(MPxCommand& command, const MSyntax& syntax) { command.m_syntax = syntax; }
};

namespace host::mel {
namespace {

/// Gives a call its own outcome, and its caller's back afterwards.
class OutcomeScope {
public:
    OutcomeScope() : m_outer(std::exchange(commandOutcome(), {})) { commandOutcome().isRunning = true; }
    OutcomeScope(const OutcomeScope&) = delete;
    ~OutcomeScope() { commandOutcome() = std::move(m_outer); }

private:
    CommandOutcome m_outer;
};

Value run(const std::string& name, const std::shared_ptr<MPxCommand>& command, const MArgList& arguments)
{
    const OutcomeScope scope;
    const MStatus status = command->doIt(arguments);
    // Also after a failure: what the command had changed by then must not be stuck in the scene.
    if (command->isUndoable())
        record([command] { command->undoIt(); }, [command] { command->redoIt(); });

    CommandOutcome& outcome = commandOutcome();
    if (!status || outcome.hasBadArguments)
        fail(name + ": " + (outcome.lastError.empty() ? "The command failed." : outcome.lastError));
    return std::move(outcome.result);
}

/// Words that do not fit the syntax fail the call before any command object is made.
void checkWords(const std::string& name, const std::optional<MSyntax>& syntax, const std::vector<Value>& words)
{
    try {
        if (syntax)
            SortedArguments(syntax->state(), words);
    } catch (const Error& error) {
        fail(name + ": " + error.what());
    }
}

std::shared_ptr<MPxCommand> created(const std::string& name, void* (*creator)(), const std::optional<MSyntax>& syntax)
{
    const std::shared_ptr<MPxCommand> command(static_cast<MPxCommand*>(creator()));
    if (!command)
        fail(name + ": The command could not be created.");
    if (syntax)
        MPxCommandAccess::setSyntax(*command, *syntax);
    return command;
}

} // namespace

CommandBody pluginCommand(std::string name, void* (*creator)(), MSyntax (*makeSyntax)())
{
    std::optional<MSyntax> syntax;
    if (makeSyntax)
        syntax = makeSyntax();

    return [name = std::move(name), creator, syntax](std::vector<Value> words) {
        MArgList arguments;
        arguments.state().words = flattened(std::move(words));
        checkWords(name, syntax, arguments.state().words);
        return run(name, created(name, creator, syntax), arguments);
    };
}

CommandOutcome& commandOutcome()
{
    static CommandOutcome outcome;
    return outcome;
}

} // namespace host::mel
