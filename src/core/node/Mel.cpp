/*
 * Builds a quoted MEL literal character by character, putting a backslash before those that would
 * end or break it.
 */
#include "core/node/Mel.h"

#include <string>
#include <string_view>

MString melQuote(const MString& text)
{
    // The two strings run in parallel: the character at an index of the first is written as a
    // backslash and the letter at the same index of the second. A line feed, at index 2, becomes
    // \n.
    constexpr std::string_view special = "\"\\\n\r\t";
    constexpr std::string_view escaped = "\"\\nrt";

    std::string literal = "\"";
    for (const char character : std::string_view(text.asChar())) {
        if (const auto index = special.find(character); index != special.npos)
            literal += {'\\', escaped[index]};
        else
            literal += character;
    }
    literal += '"';
    return literal.c_str();
}
