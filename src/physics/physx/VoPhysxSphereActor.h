/*
 * Creates a sphere in three ways, each of which puts the radius into the actor's one shape
 * description before createPosed or createPlaced builds from it.
 */
#pragma once

#include "physics/VoSphereActor.h"
#include "physics/physx/VoPhysxActor.h"

class VoPhysxSphereActor final : public VoPhysxActor, public VoSphereActor {
public:
    bool create(const ActorDescription& description, float radius) override
    {
        m_shapeDescription.radius = radius;
        return createPosed(description, m_shapeDescription);
    }

    bool createWithPose(VoScene* scene, const Matrix& pose, float radius, float density, float restitution,
                        float staticFriction, float dynamicFriction) override
    {
        /* The braces fill the ActorDescription by position, so their order has to follow that of
           its members. */
        return create({scene, pose, density, restitution, staticFriction, dynamicFriction}, radius);
    }

    bool createAtPosition(VoScene* scene, const Vector& position, float radius, float density) override
    {
        m_shapeDescription.radius = radius;
        return createPlaced(scene, position, density, m_shapeDescription);
    }

private:
    NxSphereShapeDesc m_shapeDescription;
};
