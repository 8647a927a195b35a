#pragma once

#include <maya/MTime.h>

/// What one evaluation of a simulation node does with the state it keeps. One evaluation is one step, so each frame
/// must be visited once, in order.
enum class Evaluation {
    Rebuild, ///< starts the simulation again from the inputs, and takes this evaluation's step from there
    Step,    ///< advances it from the previous evaluation's time to this one's
    Hold,    ///< leaves it where it is
};

/// Where a node departs from the common rule. Each says only what its own node does differently.
struct GateRules {
    bool blocked = false;         ///< `BlockFlag`: holds every step, though not a rebuild
    bool idleBeforeStart = false; ///< holds before the start time, once built
    bool rebuildsAtStart = true;  ///< false while a body's `ResetFlag` is off
};

/// The rule that every simulation node keeps: it rebuilds its state when its time is the animation's start time or a
/// rebuild is pending, and otherwise steps on from its previous time. A new node has a rebuild pending, so that its
/// first evaluation builds whatever the time.
class RebuildGate {
public:
    Evaluation evaluate(const MTime& time, const GateRules& rules = {}) const;

    /// The next evaluation rebuilds, whatever its time. For a rebuild that could not be done, or state gone stale.
    void requestRebuild() { m_pending = true; }
    void markRebuilt() { m_pending = false; }

private:
    bool m_pending = true;
};
