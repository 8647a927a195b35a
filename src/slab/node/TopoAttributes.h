#pragma once

#include "core/geometry/FaceKind.h"
#include "core/node/RampAttribute.h"

#include <maya/MObject.h>

class AttributeTable;

/// The attributes of one topology layer, such as `TopoUpperBlendMode` and `TopoUpperBeforeMap`.
struct TopoAttributes {
    struct Source {
        MObject Option;
        MObject File; ///< upper and lower layer only
        MObject Map;
        MObject Scale;
        MObject Offset;
        MObject Gamma;
        MObject Threshold;
    };

    void declare(AttributeTable& table, FaceKind layer);

    MObject BlendMode;
    MObject BlendControl;
    Source Before;
    Source After;

    // Walls only.
    RampAttribute Ramp;
    MObject RampInputBias;
    MObject RampPointsFlag; ///< inner walls only; scenes store it, but it has no effect
    MObject RampSampleFlag;
    MObject RampScale;
};
