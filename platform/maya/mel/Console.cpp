#include "mel/Console.h"

#include <cstdio>
#include <string>

namespace host::mel {
namespace {

void report(std::string line, std::string_view text)
{
    line.append(text);
    if (line.back() != '\n')
        line += '\n';
    // Keeps the order of the two streams where both go to one file.
    std::fflush(stdout);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace

void printOutput(std::string_view text)
{
    if (!text.empty())
        std::fwrite(text.data(), 1, text.size(), stdout);
}

void printWarning(std::string_view text)
{
    report("Warning: ", text);
}

void printError(std::string_view text)
{
    report("Error: ", text);
}

} // namespace host::mel
