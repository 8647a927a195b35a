/*
 * Chooses between rebuild, step and hold without changing the gate, so a pending rebuild stays
 * pending until `markRebuilt`.
 */
#include "core/node/RebuildGate.h"

#include "core/node/Playback.h"

Evaluation RebuildGate::evaluate(const MTime& time, const GateRules& rules) const
{
    if (m_pending || (rules.rebuildsAtStart && isAnimationStart(time)))
        return Evaluation::Rebuild;
    // Reached only when no rebuild is due, so neither rule can hold one back.
    if (rules.blocked || (rules.idleBeforeStart && inSceneUnit(time) < animationStartTime()))
        return Evaluation::Hold;
    return Evaluation::Step;
}
