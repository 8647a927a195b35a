#pragma once

#include "exchange/ExchangeData.h"

#include <maya/MFloatPointArray.h>
#include <maya/MFloatVectorArray.h>
#include <maya/MMatrix.h>
#include <maya/MString.h>
#include <maya/MVector.h>

#include <array>
#include <cstdint>

/// What a constraint does to one of its two bodies at the solver's rebuild. Any value but `Dynamic` does nothing.
enum class ConstraintRelease : short { None = 0, Dynamic = 2 };

/// A joint between two rigid bodies, for a VoSolver's `ConstraintInfo`. Only nodes from outside the plug-in make one.
class VoConstraintData : public ExchangeData<VoConstraintData> {
public:
    static inline const MTypeId id = TypeIds::constraintData;
    static constexpr const char* className = "VoConstraintData";

    // What the solver reads. It releases the bodies, but joins them by nothing.
    bool valid = false; ///< the switch: without it the constraint is ignored, whatever `enabled` says
    int bodyA = 0;      ///< the first body's `rigidBodyID`
    int bodyB = 0;
    ConstraintRelease releaseA = ConstraintRelease::None;
    ConstraintRelease releaseB = ConstraintRelease::None;

    // The description of the joint, which is only carried.
    bool enabled = true;
    MString name; ///< hides the data type's `name()`
    short constraintType = 0;
    MMatrix jointFrame;
    MMatrix frameA;
    MMatrix frameB;
    MVector jointVector;
    float jointScalar = 0.0f;
    bool jointFlagA = false;
    bool jointFlagB = false;
    std::array<MVector, 2> axisVectors;
    MFloatVectorArray vectorList;
    MFloatPointArray pointList;
    std::array<std::int32_t, 81> jointParameters = {}; ///< limits, springs and motors: a word for each plain value
    std::array<MVector, 2> trailingVectors;
    int trailingValue = 0;
};
