#pragma once

#include "physics/VoHullActor.h"
#include "physics/bullet/VoBulletActor.h"

/// A hull is reduced to a few dozen points, grows by Bullet's margins, and turns about its model's origin.
class VoBulletHullActor final : public VoBulletActor, public VoHullActor {
public:
    bool create(VoScene* scene, const VoHullActorModel& model, float density, float restitution, float staticFriction,
                float dynamicFriction) override;
    bool createFromPoints(VoScene* scene, int pointCount, const Vo::VoArray<Point>& points, float mass,
                          float restitution, float staticFriction, float dynamicFriction) override;

    /// A single model becomes a plain hull, without its local pose.
    bool createMulti(const ActorDescription& description, const Vo::VoArray<VoHullActorModel>& models) override;

    // Only PhysX has these.
    bool create(const ActorDescription&, int, const Vo::VoArray<Point>&) override { return false; }
    bool createAtPosition(VoScene*, const Vector&, int, const Vo::VoArray<Point>&, float) override { return false; }
};
