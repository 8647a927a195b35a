/*
 * Makes an actor of one capsule, whose description is a member that createPosed receives by
 * reference.
 */
#pragma once

#include "physics/VoCapsuleActor.h"
#include "physics/physx/VoPhysxActor.h"

class VoPhysxCapsuleActor final : public VoPhysxActor, public VoCapsuleActor {
public:
    bool create(const ActorDescription& description, float radius, float height) override
    {
        m_shapeDescription.radius = radius;
        /* Leaves out the round ends: radius 1 and height 2 make a capsule 4 long. */
        m_shapeDescription.height = height;
        return createPosed(description, m_shapeDescription);
    }

private:
    NxCapsuleShapeDesc m_shapeDescription;
};
