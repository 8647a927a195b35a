/*
 * Makes box bodies for the Bullet back-end. Both working creations end in createBody, which is
 * given the half extents as a shape and the mass that follows from density and volume.
 */
#pragma once

#include "physics/VoBoxActor.h"
#include "physics/bullet/VoBulletActor.h"

class VoBulletBoxActor final : public VoBulletActor, public VoBoxActor {
public:
    /// The description's material is not read: the solver sets a body's in every frame.
    bool create(const ActorDescription& description, const Vector& halfExtents) override
    {
        // The pose goes in as the shape's offset, so the body itself starts at the origin until a
        // setter moves it.
        return createBody(description.scene, std::make_unique<btBoxShape>(Vo::Bullet::toEngine(halfExtents)),
                          massOf(description, volume(halfExtents)), description.pose);
    }

    bool createAt(VoScene* scene, const Vector& position, const Matrix& rotation, const Vector& halfExtents,
                  float density, float restitution, float staticFriction, float) override
    {
        ActorDescription description{scene, rotation, density};
        description.pose.setTranslation(position);
        // setMaterial writes to the body, so it may run only once create has made one. The dynamic
        // friction is dropped.
        return create(description, halfExtents) && setMaterial(restitution, staticFriction);
    }

    // Only PhysX has these.
    bool createWithPose(VoScene*, const Matrix&, const Vector&, float, float, float, float) override { return false; }
    bool createMoving(VoScene*, const Vector&, const Vector&, float, const Vector&, const Vector&) override
    {
        return false;
    }
    bool createAtPosition(VoScene*, const Vector&, const Vector&, float) override { return false; }
    void reserveShapes(int) override {}
    void setShape(int, const Vector&, const Vector&) override {}
};
