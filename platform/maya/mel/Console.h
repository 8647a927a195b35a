#pragma once

#include <string_view>

/// Where a script's words go: output to standard output, warnings and errors to standard error.
namespace host::mel {

void printOutput(std::string_view text);
void printWarning(std::string_view text);
void printError(std::string_view text);

} // namespace host::mel
