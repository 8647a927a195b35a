#pragma once

#include "mel/Value.h"

#include <functional>
#include <memory>

/// Every command by name, built in or from a plug-in.
namespace host::mel {

using CommandBody = std::function<Value(std::vector<Value> words)>;

/// False when the name is taken.
bool addCommand(const std::string& name, CommandBody body);
void removeCommand(const std::string& name);
/// Null for an unknown name. Shared, as a command may be removed while it runs.
std::shared_ptr<const CommandBody> findCommand(const std::string& name);

/// Runs a command as one step of the undo queue, or as part of the step that is open.
Value runCommand(const CommandBody& body, std::vector<Value> words);

} // namespace host::mel
