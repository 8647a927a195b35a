/*
 * Takes a name such as "wall.cv[0:2][*]" apart, and turns an index range into the indices it
 * covers. Text that does not parse gives an empty result, which lets a caller treat it as an
 * ordinary name. A range is checked only in indices, where the count is known.
 */
#include "mel/Components.h"

#include "mel/Error.h"
#include "mel/Text.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace host::mel {
namespace {

constexpr std::string_view Kinds[] = {"cv", "vtx", "e", "f", "map", "pt", "u", "v", "uv"};

std::optional<IndexRange> parseRange(std::string_view text)
{
    if (text == "*")
        return IndexRange{.isAll = true};
    // Without a colon the whole text is the first number and also the last: "3" gives 3 to 3,
    // "2:5" gives 2 to 5.
    const std::size_t colon = text.find(':');
    const auto first = parseNumber(text.substr(0, colon));
    const auto last = colon == std::string_view::npos ? first : parseNumber(text.substr(colon + 1));
    if (!first || !last)
        return std::nullopt;
    return IndexRange{first->toFloat(), last->toFloat()};
}

} // namespace

std::vector<int> IndexRange::indices(int count) const
{
    // Parsing lets fractions through, as in "[0.25]"; they fail here, where whole indices are
    // needed.
    const bool isWhole = first == std::floor(first) && last == std::floor(last);
    if (!isAll && !(isWhole && 0 <= first && first <= last && last < count))
        fail("The component index is out of range: there are " + std::to_string(count) + ".");
    // "[2:5]" gives 5 - 2 + 1 = 4 indices, from 2 to 5. For "[*]" first is still 0, so the list
    // runs from 0 to count - 1 and is empty for a count of 0.
    std::vector<int> indices(isAll ? count : static_cast<int>(last - first) + 1);
    std::iota(indices.begin(), indices.end(), static_cast<int>(first));
    return indices;
}

std::optional<ComponentName> parseComponent(const std::string& name)
{
    const std::size_t dot = name.find('.');
    // Without a dot the search starts at npos and finds nothing, so "wall[3]" is no component.
    const std::size_t bracket = name.find('[', dot);
    if (bracket == std::string::npos)
        return std::nullopt;
    ComponentName component{name.substr(0, dot), name.substr(dot + 1, bracket - dot - 1), {}};
    if (std::ranges::find(Kinds, component.kind) == std::end(Kinds))
        return std::nullopt;

    // Brackets must fill the rest of the name: "[0:2][*]" gives two ranges, while "[0:2]x" is
    // rejected.
    for (std::string_view rest = std::string_view(name).substr(bracket); !rest.empty();) {
        const std::size_t close = rest.find(']');
        if (rest.front() != '[' || close == std::string_view::npos)
            return std::nullopt;
        const auto range = parseRange(rest.substr(1, close - 1));
        if (!range)
            return std::nullopt;
        component.ranges.push_back(*range);
        rest.remove_prefix(close + 1);
    }
    return component;
}

} // namespace host::mel
