#pragma once

#include "core/containers/VoArray.h"
#include "physics/VoActor.h"
#include "physics/VoHullActorModel.h"

/// The axis that points up from a height field. Any other value means y.
enum class VerticalAxis : short { X, Y, Z };

/// Ground of any form: a mesh of triangles, which need not be convex. Only PhysX reads the axis and the extent, with
/// which it makes the ground solid on one side.
class VoHeightFieldActor : virtual public VoActor {
public:
    virtual bool create(const ActorDescription& description, const VoHullActorModel& mesh, VerticalAxis axis,
                        float verticalExtent) = 0;

    /// `triangles` holds three point indices a triangle.
    virtual bool create(const ActorDescription& description, int pointCount, const Vo::VoArray<Point>& points,
                        int triangleCount, const Vo::VoArray<int>& triangles, VerticalAxis axis,
                        float verticalExtent) = 0;
};
