#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host::mel {

/// What stands in one pair of brackets: "[3]", "[2:5]", "[0.25]" or "[*]".
struct IndexRange {
    double first = 0;
    double last = 0;
    bool isAll = false;

    /// The indices meant among `count`. One that lies outside is an Error.
    std::vector<int> indices(int count) const;
};

/// "wall.cv[0:2][*]" taken apart.
struct ComponentName {
    std::string object;
    std::string kind;
    std::vector<IndexRange> ranges;
};

/// Empty unless the name ends in cv, vtx, e, f, map, pt, u, v or uv with brackets.
std::optional<ComponentName> parseComponent(const std::string& name);

} // namespace host::mel
