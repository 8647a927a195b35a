#pragma once

#include "core/containers/VoArray.h"
#include "physics/VoActor.h"
#include "physics/VoHullActorModel.h"

/// A body made of one convex hull or of several.
class VoHullActor : virtual public VoActor {
public:
    virtual bool create(const ActorDescription& description, int pointCount, const Vo::VoArray<Point>& points) = 0;
    virtual bool create(VoScene* scene, const VoHullActorModel& model, float density, float restitution,
                        float staticFriction, float dynamicFriction) = 0;

    /// Bullet cannot tell a volume from points alone, and takes `density` as the mass.
    virtual bool createFromPoints(VoScene* scene, int pointCount, const Vo::VoArray<Point>& points, float density,
                                  float restitution, float staticFriction, float dynamicFriction) = 0;
    virtual bool createAtPosition(VoScene* scene, const Vector& position, int pointCount,
                                  const Vo::VoArray<Point>& points, float density) = 0;

    /// One hull for each valid model, at the model's local pose.
    virtual bool createMulti(const ActorDescription& description, const Vo::VoArray<VoHullActorModel>& models) = 0;

    /// Whether the polygons use every edge in pairs.
    static bool isClosed(const VoHullActorModel& model);

    /// Negative for a model wound inward. An open or flat model has none and gets twice its area instead, so that it
    /// still has a mass.
    static double volume(const VoHullActorModel& model);
};
