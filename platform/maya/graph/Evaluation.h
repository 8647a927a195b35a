#pragma once

#include "graph/Node.h"

namespace host {

/// Brings the slot and all within it up to date. A slot that is under evaluation keeps the value it holds.
void evaluate(Slot& slot);

/// Gives the destination the values that the source holds, converted, child by child and element by element.
/// What has a source of its own within the destination is left alone.
void copyValues(Slot& source, Slot& destination);

/// As a compute sets an output: the slot is clean afterwards, and its destinations see the value.
void writeValue(Slot& slot, const Value& value);
/// As the user sets an input: all that depends on the slot is dirty afterwards.
void assignValue(Slot& slot, const Value& value);

struct RunningCompute {
    Node* node = nullptr;
    /// No two computes share one.
    std::uint64_t serial = 0;
};

/// The computes under way, outermost first.
const std::vector<RunningCompute>& runningComputes();

} // namespace host
