#pragma once

#include "physics/VoActor.h"

class VoBoxActor : virtual public VoActor {
public:
    virtual bool create(const ActorDescription& description, const Vector& halfExtents) = 0;
    virtual bool createWithPose(VoScene* scene, const Matrix& pose, const Vector& halfExtents, float density,
                                float restitution, float staticFriction, float dynamicFriction) = 0;

    /// `position` and `rotation` place the box inside the actor.
    virtual bool createAt(VoScene* scene, const Vector& position, const Matrix& rotation, const Vector& halfExtents,
                          float density, float restitution, float staticFriction, float dynamicFriction) = 0;
    virtual bool createMoving(VoScene* scene, const Vector& position, const Vector& halfExtents, float density,
                              const Vector& linearVelocity, const Vector& angularVelocity) = 0;
    virtual bool createAtPosition(VoScene* scene, const Vector& position, const Vector& halfExtents, float density) = 0;

    // Describe a body of several boxes for `createInScene`.
    virtual void reserveShapes(int count) = 0;
    virtual void setShape(int index, const Vector& localPosition, const Vector& halfExtents) = 0;

    /// An eighth of the true volume. Masses follow from it, and every force tuned in a scene from them.
    static float volume(const Vector& halfExtents) { return halfExtents.x() * halfExtents.y() * halfExtents.z(); }
};
