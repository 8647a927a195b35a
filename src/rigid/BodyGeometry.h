#pragma once

#include "exchange/VoRigidBodyData.h"

#include <maya/MObject.h>
#include <maya/MVector.h>

#include <vector>

/// What a body's geometry is made from.
struct BodyShapeSources {
    std::vector<MObject> shapes; ///< one for each hull model; what is no mesh or NURBS surface leaves its model empty
    MObject transform;           ///< the node whose matrix is the body's pose; may be null
    MVector pivot;               ///< in the transform's space; the origin of the gathered points
    bool isPivotConnected = false;
    float roughness = 0; ///< the width of the range within which every vertex moves along a normal, at random
};

/// Replaces the body's points and hull models, and makes it valid if it has any. A hull that the engines cannot build
/// becomes a box. The body's `geometryMatrix` and `standInOption` must be up to date.
void gatherGeometry(const BodyShapeSources& sources, VoRigidBodyData& body);
