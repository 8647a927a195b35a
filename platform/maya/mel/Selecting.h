#pragma once

#include "graph/Scene.h"

#include <maya/MGlobal.h>

namespace host::mel {

/// What the selection would be after the change. Nothing is in it twice.
Selection adjustedSelection(const Selection& items, MGlobal::ListAdjustment adjustment);

} // namespace host::mel
