#pragma once

#include "physics/VoActor.h"

#include <numbers>

/// A capsule lies along y, and its height is that of its cylinder alone.
class VoCapsuleActor : virtual public VoActor {
public:
    virtual bool create(const ActorDescription& description, float radius, float height) = 0;

    /// The two caps count as three quarters of a sphere. Masses follow from it, and every force tuned in a scene.
    static float volume(double radius, double height)
    {
        const double section = std::numbers::pi * radius * radius;
        return static_cast<float>(section * height + section * radius);
    }
};
