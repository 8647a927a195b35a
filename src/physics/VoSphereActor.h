/*
 * Interface of a spherical body: each engine supplies the creation variants, while the volume
 * formula is common to all.
 */
#pragma once

#include "physics/VoActor.h"

#include <numbers>

class VoSphereActor : virtual public VoActor {
public:
    virtual bool create(const ActorDescription& description, float radius) = 0;
    virtual bool createWithPose(VoScene* scene, const Matrix& pose, float radius, float density, float restitution,
                                float staticFriction, float dynamicFriction) = 0;
    virtual bool createAtPosition(VoScene* scene, const Vector& position, float radius, float density) = 0;

    /* Computed in double and rounded once at the end; radius 2 gives about 33.51. */
    static float volume(double radius)
    {
        return static_cast<float>(4.0 / 3.0 * std::numbers::pi * radius * radius * radius);
    }
};
