#pragma once

#include "mel/Arguments.h"
#include "mel/Error.h"
#include "mel/Value.h"

#include <initializer_list>

namespace host::mel {

/// Defines a built-in command. One object at namespace scope is all it takes:
///
///     Value runCircle(const Arguments& arguments)
///     {
///         const double radius = arguments.number("radius", 1.0);
///         if (radius <= 0)
///             fail("The radius must be positive.");
///         ...
///     }
///     const Command circle("circle", {{"r", "radius", "f"}, {"c", "center", "fff"}, {"n", "name", "s"}}, runCircle);
class Command {
public:
    using Body = Value (*)(const Arguments&);

    Command(std::string_view name, std::initializer_list<Flag> flags, Body body);
    /// For a table that several commands share or extend.
    Command(std::string_view name, std::vector<Flag> flags, Body body);
};

} // namespace host::mel
