#pragma once

#include "core/containers/VoArray.h"
#include "core/math/VoMatrix.h"
#include "core/math/VoPoint.h"

/// The polygon model from which an engine makes a convex hull or a height field. An engine gets its points in engine
/// units; inside a `VoRigidBodyData` they are still in scene units.
struct VoHullActorModel {
    bool valid = false; ///< the model is filled and in use
    Vo::VoArray<Vo::VoPoint<float>> points;
    Vo::VoArray<int> faceCounts;   ///< corners of each polygon
    Vo::VoArray<int> faceConnects; ///< a point index for each corner
    Vo::VoMatrix<float> localPose; ///< the model's matrix inside its body
    int triangleCount = 0;
    Vo::VoArray<int> triangles; ///< three point indices a triangle
};
