#pragma once

#include "geometry/GeometryData.h"
#include "graph/Node.h"

namespace host {

/// The three geometry attributes that mesh, nurbsSurface and nurbsCurve each have under their own names.
struct ShapeAttributes {
    const Attribute* input = nullptr; ///< Holds the geometry of a shape without history.
    const Attribute* local = nullptr;
    const Attribute* world = nullptr;
};

template <class Geometry>
inline ShapeAttributes shapeAttributes;

} // namespace host
