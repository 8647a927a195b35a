#pragma once

#include "commands/kit/Network.h"

/// Hangs a debris network under a layer transform: particles that carry the pieces, a DebrisSolver, and a DebrisEmit
/// with the primary and secondary meshes. It records through `handler`, or through a new one when that is null.
void buildDebrisNetwork(Network& network, const MString& prefix, const SceneNode& layer, SceneNode handler);
