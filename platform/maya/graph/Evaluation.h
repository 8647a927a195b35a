#pragma once

#include "graph/Node.h"

namespace host {

/// Brings the slot and all within it up to date. A slot that is under evaluation keeps the value it holds.
void evaluate(Slot& slot);

struct RunningCompute {
    Node* node = nullptr;
    /// No two computes share one.
    std::uint64_t serial = 0;
};

/// The computes under way, outermost first.
const std::vector<RunningCompute>& runningComputes();

} // namespace host
