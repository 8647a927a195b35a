/*
 * Makes sphere bodies for the Bullet back-end, with the mass taken from density and volume.
 */
#pragma once

#include "physics/VoSphereActor.h"
#include "physics/bullet/VoBulletActor.h"

class VoBulletSphereActor final : public VoBulletActor, public VoSphereActor {
public:
    bool create(const ActorDescription& description, float radius) override
    {
        return createBody(description.scene, std::make_unique<btSphereShape>(radius),
                          massOf(description, volume(radius)), description.pose);
    }

    bool createWithPose(VoScene* scene, const Matrix& pose, float radius, float density, float restitution,
                        float staticFriction, float) override
    {
        // The pose becomes the shape's offset, not the body's place. The material can be set only
        // after create has made the body.
        return create({scene, pose, density}, radius) && setMaterial(restitution, staticFriction);
    }

    /// Only PhysX has this.
    bool createAtPosition(VoScene*, const Vector&, float, float) override { return false; }
};
