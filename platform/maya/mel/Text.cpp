/*
 * Reads numbers and truth words from text, matches wildcard patterns and splits strings. The
 * parsers return nullopt for text they cannot read in full, so callers can try one reading after
 * another. The matcher walks text and pattern together and leaves single characters, escapes and
 * sets to matchOne.
 */
#include "mel/Text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace host::mel {
namespace {

// Trailing characters and values out of range both count as failure, so "12a" is no number and a
// large integer can still be tried as a float.
template <typename Number, typename... Base>
bool readsWhole(std::string_view text, Number& number, Base... base)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
    return error == std::errc() && stop == end;
}

/// The end of the set that opens at `open`, or npos when no bracket closes it. A `]` first in the set is a member.
std::size_t setEnd(std::string_view pattern, std::size_t open)
{
    // Skipping two characters steps over the bracket and the first member, so "[]" alone counts as
    // unclosed.
    return pattern.find(']', open + 2);
}

bool inSet(std::string_view members, char c)
{
    for (std::size_t i = 0; i < members.size(); ++i) {
        // A dash makes a range only with a member on both sides; in "a-" it stands for itself.
        if (i + 2 < members.size() && members[i + 1] == '-') {
            if (members[i] <= c && c <= members[i + 2])
                return true;
            i += 2;
        } else if (members[i] == c) {
            return true;
        }
    }
    return false;
}

/// How many characters of the pattern, from `p`, stand for `c`; 0 when they do not match it.
std::size_t matchOne(std::string_view pattern, std::size_t p, char c, Wildcards wildcards)
{
    if (pattern[p] == '?')
        return 1;
    if (wildcards == Wildcards::WithSets) {
        // A backslash at the very end has nothing to escape and is compared as a plain character
        // below.
        if (pattern[p] == '\\' && p + 1 < pattern.size())
            return pattern[p + 1] == c ? 2 : 0;
        // A set that is never closed falls through, and its bracket is compared literally.
        if (const std::size_t end = pattern[p] == '[' ? setEnd(pattern, p) : std::string_view::npos;
            end != std::string_view::npos)
            return inSet(pattern.substr(p + 1, end - p - 1), c) ? end + 1 - p : 0;
    }
    return pattern[p] == c ? 1 : 0;
}

} // namespace

std::optional<Value> parseNumber(std::string_view text)
{
    // This is 0 or 1, and so also the index of the first character after the sign. Requiring a
    // digit or a dot there keeps out "inf" and "nan", which from_chars would accept.
    const std::size_t signs = text.starts_with('-') || text.starts_with('+');
    if (text.size() == signs || (text[signs] != '.' && (text[signs] < '0' || text[signs] > '9')))
        return std::nullopt;
    // from_chars takes a minus but no plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);

    // The order decides the type: "7" is an int, while "7.0" and "3000000000", which does not fit
    // an int, become floats.
    if (int whole = 0; readsWhole(text, whole))
        return Value(whole);
    if (double real = 0; readsWhole(text, real))
        return Value(real);
    // Hexadecimal text is read as 32 bits and reinterpreted, so "0xFFFFFFFF" gives -1.
    if (unsigned bits = 0; text.starts_with("0x") && readsWhole(text.substr(2), bits, 16))
        return Value(static_cast<int>(bits));
    return std::nullopt;
}

std::optional<bool> parseTruth(std::string_view text)
{
    if (text == "true" || text == "on" || text == "yes")
        return true;
    if (text == "false" || text == "off" || text == "no")
        return false;
    return std::nullopt;
}

std::optional<Value> parseNumberOrTruth(std::string_view text)
{
    if (auto number = parseNumber(text))
        return number;
    if (const auto truth = parseTruth(text))
        return Value(*truth);
    return std::nullopt;
}

int truncateToInt(double number)
{
    // Clamping comes before the cast because casting a double outside the range of int is
    // undefined.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

bool matchesPattern(std::string_view text, std::string_view pattern, Wildcards wildcards)
{
    // Only the latest star ever needs to take more of the text.
    std::size_t star = std::string_view::npos;
    // The text position where the latest star stops taking characters. On a mismatch the star
    // takes one more and matching resumes behind it: for "aab" and "*ab", the first try fails at
    // the second "a", and the retry from there succeeds.
    std::size_t afterStar = 0;
    std::size_t p = 0;
    for (std::size_t t = 0; t < text.size();) {
        const bool isStar = p < pattern.size() && pattern[p] == '*';
        const std::size_t taken = p < pattern.size() && !isStar ? matchOne(pattern, p, text[t], wildcards) : 0;
        if (isStar) {
            star = p++;
            afterStar = t;
        } else if (taken > 0) {
            p += taken;
            ++t;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            t = ++afterStar;
        } else {
            return false;
        }
    }
    // Once the text is used up, what is left of the pattern may only be stars, which can stand for
    // nothing.
    return pattern.find_first_not_of('*', p) == std::string_view::npos;
}

bool isPattern(std::string_view text)
{
    return text.find_first_of("*?") != std::string_view::npos;
}

Strings split(std::string_view text, std::string_view separators)
{
    Strings runs;
    std::size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(separators, start);
        // For the last run `end` is npos; substr then stops at the end of the text, and the next
        // search finds nothing and ends the loop.
        runs.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return runs;
}

std::string inQuotes(std::string_view text)
{
    return '"' + std::string(text) + '"';
}

} // namespace host::mel
