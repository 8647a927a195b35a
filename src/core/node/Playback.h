#pragma once

#include <maya/MTime.h>

/// The first frame of the animation, in the scene's time unit. Simulations rebuild when their time equals it exactly.
double animationStartTime();

/// A time as the scene counts it: in its time unit, in which MEL and the playback options give times too. The API may
/// hand a time over in another unit, so its own `value` says nothing without its unit.
double inSceneUnit(const MTime& time);

/// Whether a time, in the scene's unit, is exactly the animation's first frame: where simulations rebuild, and
/// recordings start over.
bool isAnimationStart(const MTime& time);
/// The same for a number of the scene's time unit.
bool isAnimationStart(double time);

/// The frames between two steps of playback; never 0, so that it can divide.
double playbackStep();

/// One second in the scene's time unit.
double framesPerSecond();
