#pragma once

#include "graph/Node.h"

namespace host {

/// Of the node that applies a matrix to a mesh, surface or curve on its way through a shape's history.
struct TransformGeometryAttributes {
    const Attribute* input = nullptr;
    const Attribute* transform = nullptr;
    const Attribute* output = nullptr;
};

const TransformGeometryAttributes& transformGeometryAttributes();

} // namespace host
