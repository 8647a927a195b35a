#pragma once

#include <maya/MTime.h>

/// The first frame of the animation, in the scene's time unit. Simulations rebuild when their time equals it exactly.
double animationStartTime();

/// Whether a time, read in its own unit, is exactly the animation's first frame: where simulations rebuild, and
/// recordings start over.
bool isAnimationStart(const MTime& time);
/// The same for a time's value, in its own unit.
bool isAnimationStart(double time);

/// The frames between two steps of playback; never 0, so that it can divide.
double playbackStep();

/// One second in the scene's time unit.
double framesPerSecond();
