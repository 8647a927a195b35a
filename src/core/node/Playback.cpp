/*
 * Asks Maya for playback settings and expresses times in the scene's time unit, in which
 * `playbackOptions` answers too, so the two can be compared directly.
 */
#include "core/node/Playback.h"

#include <maya/MGlobal.h>
#include <maya/MString.h>
#include <maya/MTime.h>

double animationStartTime()
{
    double start = 0;
    MGlobal::executeCommand("playbackOptions -q -ast", start);
    return start;
}

double inSceneUnit(const MTime& time)
{
    return time.as(MTime::uiUnit());
}

bool isAnimationStart(const MTime& time)
{
    return isAnimationStart(inSceneUnit(time));
}

bool isAnimationStart(double time)
{
    // An exact comparison: a time even slightly off the start, such as a subframe, does not count.
    return time == animationStartTime();
}

double playbackStep()
{
    double step = 0;
    MGlobal::executeCommand("playbackOptions -q -by", step);
    // Never returns 0, so a caller can divide by the step or advance by it.
    return step != 0 ? step : 1;
}

double framesPerSecond()
{
    // Converts one second into the scene's unit, which gives 24 for film.
    return MTime(1.0, MTime::kSeconds).as(MTime::uiUnit());
}
