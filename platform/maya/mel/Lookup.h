#pragma once

#include "graph/Scene.h"
#include "mel/Value.h"

/// What Objects.h offers, in the graph's own types.
namespace host::mel {

Node& lookUpNode(const std::string& name);
Node& lookUpDagNode(const std::string& name);
/// A transform also answers for its shape's attributes.
Plug lookUpPlug(const std::string& name);

/// The nodes or components that a name or a pattern means; there may be none.
Selection matchingItems(const std::string& name);
/// Each name must mean something.
Selection lookUpItems(const Strings& names);
/// What the names mean, or the selection when there are none. Having neither is an Error.
Selection targetItems(const Strings& names);
/// The same for a command that takes no components.
std::vector<Ref<Node>> targetNodes(const Strings& names);

/// An unknown type is an Error.
bool isOfAnyType(const Node& node, const Strings& typeNames);

std::string nameOf(const Node& node, bool fullPath = false);
std::string nameOf(const SelectionItem& item, bool fullPath = false);

} // namespace host::mel
