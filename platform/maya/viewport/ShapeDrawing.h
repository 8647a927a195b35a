#pragma once

#include "viewport/DrawList.h"
#include "viewport/VisibleShapes.h"

namespace host {

inline const Imath::V4f TemplateColor(0.62f, 0.62f, 0.62f, 1);

/// The colour of a shape's lines: grey while it is templated.
inline Imath::V4f wireColorOf(const VisibleShape& shape)
{
    return shape.templated ? TemplateColor : Imath::V4f(0.05f, 0.10f, 0.45f, 1);
}

/// Adds what a built-in shape looks like. `plainColor` is for faces that have no material.
void addShape(DrawList& list, const VisibleShape& shape, const MVector& plainColor);

} // namespace host
