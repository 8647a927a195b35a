#pragma once

#include "graph/Error.h"
#include "graph/Scene.h"
#include "graph/Undo.h"

/// The changes that commands and modifiers make: checked as the user's are, and recorded for undo.
/// A refused one throws Error and changes nothing.
namespace host::edit {

/// As `Scene::createNode`. The selection stays.
Node& createNode(std::string_view typeName, std::string_view name = {}, Node* parent = nullptr);
/// Completes a pending node.
void addNode(Node& node);
/// Deletes them with their descendants, then raises and lowers the "delete" condition.
void deleteNodes(const std::vector<Ref<Node>>& nodes);

void rename(Node& node, std::string_view name);
/// To the world if the parent is null. The local matrix stays.
void reparent(Node& node, Node* parent);
/// Sets translate, rotate, scale and shear so that they give the matrix; locked and driven channels stay.
void setLocalMatrix(Node& transform, const MMatrix& matrix);

/// `force` replaces the source that the destination has.
void connect(const Plug& source, const Plug& destination, bool force = false);
void disconnect(const Plug& source, const Plug& destination);

/// In internal units. Refuses a plug that is locked or not writable, one driven by anything but an animation curve,
/// and a number beyond a hard limit.
void setValue(const Plug& plug, const Value& value);
/// Sets all children of a compound, or none.
void setChildren(const Plug& plug, const std::vector<Value>& values);
void setVector(const Plug& plug, const MVector& vector);
void setLocked(const Plug& plug, bool locked);
/// Refuses a connected element, unless told to break its connections.
void removeElement(const Plug& element, bool breakConnections);

void addAttribute(Node& node, const Ref<Attribute>& attribute);
void select(Selection selection);

} // namespace host::edit
