#pragma once

#include "viewport/VisibleShapes.h"

namespace host {

/// Has a plug-in's locator draw itself into the current OpenGL context, whose matrices show world space.
/// Pictures do not show the selection, so a locator is dormant unless it is templated.
void drawPluginLocator(const VisibleShape& shape);

} // namespace host
