#pragma once

#include "viewport/DrawList.h"
#include "viewport/VisibleShapes.h"

namespace host {

inline const Imath::V4f WireColor(0.05f, 0.10f, 0.45f, 1);
inline const Imath::V4f TemplateColor(0.62f, 0.62f, 0.62f, 1);

/// Adds what a built-in shape looks like. `plainColor` is for faces that have no material.
void addShape(DrawList& list, const VisibleShape& shape, const MVector& plainColor);

} // namespace host
