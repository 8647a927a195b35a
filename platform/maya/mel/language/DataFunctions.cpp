/*
 * Provides the script functions that work on strings and arrays, listed in a table with the least
 * and most operands each one takes. Operands can be altered in place, which is how `clear` and
 * `tokenize` change the array they are given.
 */
#include "mel/Error.h"
#include "mel/Text.h"
#include "mel/language/Function.h"

#include <algorithm>

namespace host::mel {
namespace {

Value size(Operands x)
{
    return static_cast<int>(x[0].isArray() ? x[0].size() : x[0].toString().size());
}

Value clear(Operands x)
{
    if (!x[0].isArray())
        fail("Only an array can be cleared.");
    x[0] = Value::initial(x[0].type());
    return {};
}

/// Counts from 1, and includes both ends.
Value substring(Operands x)
{
    const std::string text = x[0].toString();
    const int first = x[1].toInt();
    const int last = std::min(x[2].toInt(), static_cast<int>(text.size()));
    if (first < 1)
        fail("The first character of a string is number 1.");
    // `substring("hello", 2, 9)` cuts the end back to 5 and takes 4 characters from offset 1,
    // which is "ello".
    return first > last ? "" : text.substr(first - 1, last - first + 1);
}

Value tokenize(Operands x)
{
    Value& tokens = x[x.count() - 1];
    if (tokens.type() != Type::StringArray)
        fail("The last argument of tokenize must be a string array.");
    // With two operands the text is split at blanks, tabs and line ends.
    tokens = split(x[0].toString(), x.count() == 3 ? x[1].toString() : " \t\n");
    return static_cast<int>(tokens.size());
}

constexpr Function Functions[] = {
    {"size", 1, 1, size},
    {"clear", 1, 1, clear},
    {"substring", 3, 3, substring},
    {"tokenize", 2, 3, tokenize},
    {"gmatch", 2, 2,
     [](Operands x) -> Value { return matchesPattern(x[0].toString(), x[1].toString(), Wildcards::WithSets); }},
};

} // namespace

std::span<const Function> dataFunctions()
{
    return Functions;
}

} // namespace host::mel
