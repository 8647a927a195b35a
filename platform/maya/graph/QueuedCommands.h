#pragma once

#include <functional>
#include <string>

namespace host {

/// Runs the MEL that a modifier has queued and says whether it succeeded. It is called inside a Recording, which it
/// must leave on: undo and redo replay what was recorded and never run the text again.
using CommandRunner = std::function<bool(const std::string& command)>;

void setCommandRunner(CommandRunner runner);
bool runQueuedCommand(const std::string& command);

} // namespace host
