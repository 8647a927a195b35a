#pragma once

#include "mel/Error.h"
#include "mel/Value.h"

#include <filesystem>
#include <optional>
#include <string_view>

/// Running MEL. Each function gives the last command's result and throws an Error for what the script did not catch.
/// Every command is a step of the undo queue, unless it runs inside another.
namespace host::mel {

/// Runs text in the global scope.
Value execute(std::string_view text);
Value runFile(const std::filesystem::path& file);
/// Calls a command or procedure without the detour through text.
Value call(std::string_view name, std::vector<Value> words = {});
/// For callers that cannot throw: prints the error, and gives no value at all.
std::optional<Value> tryExecute(std::string_view text);

} // namespace host::mel
