#pragma once

#include "mel/Value.h"

#include <optional>
#include <string_view>

namespace host::mel {

/// The int or float that the whole text spells. "inf" and "nan" are words, not numbers.
std::optional<Value> parseNumber(std::string_view text);
/// true, on and yes, or their opposites.
std::optional<bool> parseTruth(std::string_view text);
/// A number, or a truth as the int 1 or 0: what a bare word in a command means when it is no text.
std::optional<Value> parseNumberOrTruth(std::string_view text);
/// Towards zero, saturating; NaN gives 0.
int truncateToInt(double number);

enum class Wildcards {
    /// As in object names: `*` stands for any run of characters and `?` for any one.
    StarAndQuestion,
    /// Also `[a-cx]` for any one of a set, and `\\` to take the next character as it stands.
    WithSets,
};

bool matchesPattern(std::string_view text, std::string_view pattern, Wildcards wildcards = Wildcards::StarAndQuestion);
bool isPattern(std::string_view text);
/// The non-empty runs between separators.
Strings split(std::string_view text, std::string_view separators);
std::string inQuotes(std::string_view text);

} // namespace host::mel
