#pragma once

#include "viewport/Camera.h"
#include "viewport/DrawList.h"

namespace host {

/// Adds a grid at y = 0 that fades out towards the camera's reach, to give a scene without a ground some depth.
void addGrid(DrawList& list, const Camera& camera);

} // namespace host
