/*
 * Keeps the one replaceable CommandRunner and passes commands to it; while none is set, each
 * command counts as failed.
 */
#include "graph/QueuedCommands.h"

namespace host {

namespace {

CommandRunner& commandRunner()
{
    static CommandRunner runner;
    return runner;
}

} // namespace

void setCommandRunner(CommandRunner runner)
{
    commandRunner() = std::move(runner);
}

bool runQueuedCommand(const std::string& command)
{
    return commandRunner() && commandRunner()(command);
}

} // namespace host
