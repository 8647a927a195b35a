#pragma once

#include "graph/Node.h"

#include <optional>

namespace host {

/// A shape's membership of a set, as a whole or by one of its object groups.
struct Membership {
    Plug member;     ///< The shape's `instObjGroups[0]`, or an element of the `objectGroups` in it.
    Plug placeInSet; ///< The element of the set's `dagSetMembers` that it feeds.
    std::optional<int> groupId;
};

/// The whole shape's come first.
std::vector<Membership> shadingMemberships(Node& shape);

} // namespace host
