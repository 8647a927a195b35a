#pragma once

#include "mel/Error.h"
#include "mel/Value.h"

#include <filesystem>
#include <string_view>

/// Running MEL. Each function gives the last command's result and throws an Error for what the script did not catch.
namespace host::mel {

/// Runs text in the global scope, as part of whatever is running now.
Value execute(std::string_view text);
/// Runs text as a user's own input: each command in it is a step of the undo queue.
Value runInput(std::string_view text, const std::string& sourceName = {});
Value runFile(const std::filesystem::path& file);
/// Calls a command or procedure without the detour through text.
Value call(std::string_view name, std::vector<Value> words = {});

} // namespace host::mel
