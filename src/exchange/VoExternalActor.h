#pragma once

#include "core/math/VoMatrix.h"
#include "physics/VoActor.h"

#include <memory>

/// A VoSolver's record of one body that a `VoRigidBodyData` describes. It must go before the scene its actor is in.
struct VoExternalActor {
    int id = -1;           ///< the body's `rigidBodyID`; those start at 0, so a record without a body hides none
    bool active = false;   ///< the record has a live actor in the current scene
    bool released = false; ///< the body has been handed to the simulation
    std::unique_ptr<VoActor> actor;
    Vo::VoMatrix<float> pose; ///< the actor's last known transform, in engine units

    bool easingMaxAngularVelocity = false; ///< the limit is still on its way to the body's own
    float easedMaxAngularVelocity = 0.0f;
};
