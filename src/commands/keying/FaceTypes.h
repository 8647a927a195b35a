#pragma once

#include "commands/kit/SceneNode.h"

#include <maya/MIntArray.h>

/// Stores a number for each face on a mesh shape, where RenderMan finds it as a primitive variable. It is not undone.
void writeFaceTypes(const SceneNode& meshShape, const MIntArray& types);

/// 1 for the faces whose first UV was moved far to the left to mark them, and 0 for the others.
MIntArray faceTypesFromUVs(const SceneNode& meshShape);
