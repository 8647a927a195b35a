#pragma once

#include "physics/VoHeightFieldActor.h"
#include "physics/bullet/VoBulletActor.h"

class VoBulletHeightFieldActor final : public VoBulletActor, public VoHeightFieldActor {
public:
    /// A surface has no volume, so the density is its mass.
    bool create(const ActorDescription& description, const VoHullActorModel& mesh, VerticalAxis, float) override;

    /// Only PhysX has this.
    bool create(const ActorDescription&, int, const Vo::VoArray<Point>&, int, const Vo::VoArray<int>&, VerticalAxis,
                float) override
    {
        return false;
    }
};
