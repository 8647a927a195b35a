#pragma once

#include "mel/CommandTable.h"

#include <maya/MSyntax.h>

namespace host::mel {

/// Makes an MPxCommand for each call, runs it, and hands it to the undo queue.
CommandBody pluginCommand(std::string name, void* (*creator)(), MSyntax (*makeSyntax)());

/// What the innermost running plug-in command has to say.
struct CommandOutcome {
    /// False outside any such command.
    bool isRunning = false;
    Value result;
    std::string lastError;
    /// Its arguments did not fit a syntax, which fails the command whatever doIt returns.
    bool hasBadArguments = false;
};

CommandOutcome& commandOutcome();

} // namespace host::mel
