#pragma once

#include <maya/MString.h>

#include <iostream>
#include <type_traits>

/// Prints its arguments one after another on standard output, at once, so that the text survives a crash of the
/// session and keeps its place among Maya's own. The caller ends the line.
template <class... Parts>
void printMessage(const Parts&... parts)
{
    const auto print = []<class Part>(const Part& part) {
        if constexpr (std::is_same_v<Part, MString>)
            std::cout << part.asChar();
        else
            std::cout << part;
    };
    (print(parts), ...);
    std::cout.flush();
}
