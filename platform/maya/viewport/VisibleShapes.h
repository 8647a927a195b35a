#pragma once

#include "graph/Node.h"

#include <maya/MMatrix.h>

#include <functional>

namespace host {

struct VisibleShape {
    Ref<Node> node;
    MMatrix toWorld;
    bool templated = false; ///< By itself or by a transform above it.
};

/// Visits the shapes in DAG order, a surface before the curves on it. Of what is hidden, only the flag that hides it
/// is evaluated.
void forEachVisibleShape(const std::function<void(const VisibleShape&)>& visit);

} // namespace host
