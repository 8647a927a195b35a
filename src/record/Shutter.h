#pragma once

#include "core/node/AttributeTable.h"

/// Where a frame lies in the time that the shutter is open, numbered as `ShutterTiming`.
enum class Shutter : short { CenterOnFrame, OpenOnFrame, CloseOnFrame };

/// `ShutterTiming`, on the MasterControl that sets it for its renderer and on the nodes that play a take by it.
inline AttributeTable::Row declareShutterTiming(AttributeTable& table, MObject& attribute)
{
    return table.choice(attribute, "ShutterTiming", "st", 0, {"Center on Frame", "Open on Frame", "Close on Frame"});
}
