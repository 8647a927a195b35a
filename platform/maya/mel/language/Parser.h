#pragma once

#include "mel/language/Syntax.h"

#include <string_view>

namespace host::mel {

/// Needs no scene and runs nothing. Whatever the text, it gives a program or throws an Error with the line.
syntax::Program parse(std::string_view text, const std::string& file = {});

} // namespace host::mel
