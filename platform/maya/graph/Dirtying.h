#pragma once

#include "graph/Node.h"

/// How dirt spreads.
///
/// It cannot simply stop at a plug that is dirty already, for a compute may clean an output without reading an input.
/// So what it has passed gets the node's stamp, and it stops at stamped plugs. Cleaning anything voids the stamps of
/// that node and of all upstream. Thus any number of changes between two evaluations cost one pass.
namespace host {

/// The slot was set or lost its source: dirties what it affects and its destinations.
/// A node that is computing is never dirtied through its own attributes.
void dirtyDependents(Slot& changed);
/// The slot has a new source: dirties it too.
void dirtyInput(Slot& input);
/// Dirties the attribute, if it is computed, and all that depends on it.
void dirtyAttribute(Node& node, const Attribute& attribute);
void dirtyDestinations(Slot& source);

/// The slot got its value in the course of an evaluation. Whatever took an earlier one (in a cycle, or because nothing
/// affects the slot) will fetch it again, but no node that keeps state computes again on that account.
void publish(Slot& written);

/// Cleans the slot and all within it, and its compound with the last child.
void markClean(Slot& slot);
/// After this, the next dirt passes through the node in full.
void voidStamps(Node& node);

} // namespace host
