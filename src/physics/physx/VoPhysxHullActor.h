#pragma once

#include "physics/VoHullActor.h"
#include "physics/physx/VoPhysxActor.h"

#include <list>
#include <vector>

/// A hull is always asked for as a dynamic actor. Those made from a description have density 1, whatever it says.
class VoPhysxHullActor final : public VoPhysxActor, public VoHullActor {
public:
    bool create(const ActorDescription& description, int pointCount, const Vo::VoArray<Point>& points) override;
    bool create(VoScene* scene, const VoHullActorModel& model, float density, float restitution, float staticFriction,
                float dynamicFriction) override;
    bool createFromPoints(VoScene* scene, int pointCount, const Vo::VoArray<Point>& points, float density,
                          float restitution, float staticFriction, float dynamicFriction) override;
    bool createAtPosition(VoScene* scene, const Vector& position, int pointCount, const Vo::VoArray<Point>& points,
                          float density) override;
    bool createMulti(const ActorDescription& description, const Vo::VoArray<VoHullActorModel>& models) override;

private:
    bool addHull(const std::vector<NxVec3>& points, const NxMat34& localPose = {}, bool smoothSpheres = false);

    std::list<NxConvexShapeDesc> m_shapeDescriptions; ///< a list, because the actor's description points into it
};
