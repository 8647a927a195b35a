#pragma once

#include "core/math/VoMatrix.h"

class VoScene;

/// What an actor of any shape is made from. The actor does not keep it.
struct ActorDescription {
    VoScene* scene = nullptr;
    Vo::VoMatrix<float> pose; ///< of the shape inside the actor; the world pose follows through `setTransform`
    float density = 0.0f;
    float restitution = 0.0f;
    float staticFriction = 0.0f;
    float dynamicFriction = 0.0f;
    bool smoothSphereCollisions = false; ///< only a PhysX hull reads it
    bool isStatic = false;               ///< the body gets no mass and never moves
};
