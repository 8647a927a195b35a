#pragma once

#include "graph/Node.h"

namespace host {

/// Throws what `connect` would, but for the destination having a source.
void checkConnection(const Plug& source, const Plug& destination);
/// Throws when the types do not fit, or the destination is locked, not writable or has a source already.
/// A world-space array stands for its element 0. Not undoable: see `edit::connect`.
void connect(const Plug& source, const Plug& destination);
/// Throws when there is no such connection.
void disconnect(const Plug& source, const Plug& destination);

/// For undo and redo, which mind no locks and may meet deleted nodes: a connection to one lies dormant until the
/// node is back. It displaces any other source, so that
/// modifiers may be undone in any order. `order` is the connection's place among the source's destinations.
void restoreConnection(const Connection& connection, std::uint64_t order);
void dropConnection(const Connection& connection);

/// Breaks all the connections of a node that is being destroyed.
void severConnections(Node& node);

/// Makes all the node's connections dormant, and wakes them again.
void suspendConnections(Node& node);
void resumeConnections(Node& node);

} // namespace host
