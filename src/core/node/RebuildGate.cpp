#include "core/node/RebuildGate.h"

#include "core/node/Playback.h"

Evaluation RebuildGate::evaluate(const MTime& time, const GateRules& rules) const
{
    if (m_pending)
        return Evaluation::Rebuild;
    const double start = animationStartTime();
    if (rules.rebuildsAtStart && time.value() == start)
        return Evaluation::Rebuild;
    if (rules.blocked || (rules.idleBeforeStart && time.value() < start))
        return Evaluation::Hold;
    return Evaluation::Step;
}
