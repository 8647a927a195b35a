#pragma once

#include "physics/VoHeightFieldActor.h"
#include "physics/physx/VoPhysxActor.h"

/// Made as a dynamic actor, so that the solver can then make it kinematic and move it.
class VoPhysxHeightFieldActor final : public VoPhysxActor, public VoHeightFieldActor {
public:
    bool create(const ActorDescription& description, const VoHullActorModel& mesh, VerticalAxis axis,
                float verticalExtent) override;
    bool create(const ActorDescription& description, int pointCount, const Vo::VoArray<Point>& points,
                int triangleCount, const Vo::VoArray<int>& triangles, VerticalAxis axis, float verticalExtent) override;

private:
    NxTriangleMeshShapeDesc m_shapeDescription;
};
