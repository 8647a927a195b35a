#pragma once

#include "host/FrameWriter.h"

namespace host {

/// Visits each frame of the playback range once, in order, with a progress line on a terminal.
void playRange(FrameWriter& writer);
/// Writes the scene at the time where the script left it.
void showCurrentFrame(FrameWriter& writer);

} // namespace host
