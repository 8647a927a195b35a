#pragma once

namespace host {

/// Declares the node types mesh, nurbsSurface and nurbsCurve.
void installGeometry();
void installTransformGeometry();

} // namespace host
