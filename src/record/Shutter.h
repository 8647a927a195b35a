#pragma once

/// Where a frame lies in the time that the shutter is open, numbered as `ShutterTiming`.
enum class Shutter : short { CenterOnFrame, OpenOnFrame, CloseOnFrame };
