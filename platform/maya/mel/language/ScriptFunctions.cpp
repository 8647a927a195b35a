/*
 * Gives scripts the functions that print, report errors and run further MEL. The table at the end
 * pairs each with its name and the least and greatest number of operands, which is why the
 * functions read x[0] without a check. `eval` and `source` lead back into the interpreter.
 */
#include "mel/Console.h"
#include "mel/Error.h"
#include "mel/Text.h"
#include "mel/language/Function.h"
#include "mel/language/Interpreter.h"

#include <limits>

namespace host::mel {
namespace {

/// Returns nothing, as Maya's does: what it prints cannot be read back as a command's result.
Value print(Operands x)
{
    // An array prints one element a line. A single value gets no line break, so the script has to
    // add its own.
    if (x[0].isArray())
        for (const std::string& line : x[0].toStrings())
            printOutput(line + '\n');
    else
        printOutput(x[0].toString());
    return {};
}

Value warning(Operands x)
{
    printWarning(x[0].toString());
    return {};
}

// The operands are joined with spaces and arrays are flattened: "print" and {"a", "b"} run as
// `print a b`.
Value eval(Operands x)
{
    std::string text = x[0].toString();
    for (std::size_t i = 1; i < x.count(); ++i)
        for (const std::string& word : x[i].toStrings())
            text += ' ' + word;
    return interpreter().runText(text);
}

Value source(Operands x)
{
    const std::string name = x[0].toString();
    const auto file = interpreter().scriptPath().find(name);
    if (!file)
        fail("Cannot find file " + inQuotes(name) + " for source statement.");
    interpreter().runFile(*file);
    return {};
}

constexpr Function Functions[] = {
    {"print", 1, 1, print},
    {"warning", 1, 1, warning},
    {"error", 1, 1, [](Operands x) -> Value { fail(x[0].toString()); }},
    {"eval", 1, std::numeric_limits<std::size_t>::max(), eval},
    {"source", 1, 1, source},
    {"exists", 1, 1, [](Operands x) -> Value { return interpreter().canCall(x[0].toString()); }},
};

} // namespace

std::span<const Function> scriptFunctions()
{
    return Functions;
}

} // namespace host::mel
