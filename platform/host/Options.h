#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace host {

enum class ExitCode { Success = 0, Failure = 1, BadUsage = 2 };

/// What the command line asks for.
struct Options {
    std::filesystem::path plugin;
    std::filesystem::path workspace = ".";
    /// Exactly one of these two is given.
    std::filesystem::path script;
    std::optional<std::string> command;
    bool plays = false;
    /// Empty for no pictures, or no meshes.
    std::filesystem::path pictureFolder;
    std::filesystem::path meshFolder;
};

/// Gives an exit code instead when it has printed help, or what is wrong with the usage.
std::variant<Options, ExitCode> parseOptions(int argumentCount, const char* const* arguments);

} // namespace host
