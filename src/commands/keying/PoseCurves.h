#pragma once

#include "commands/kit/Network.h"

#include <maya/MEulerRotation.h>
#include <maya/MFnAnimCurve.h>

#include <array>

/// Queues a curve named "<prefix>_<attribute>" that drives that attribute of the transform.
MObject addCurve(Network& network, const char* type, const MString& prefix, const SceneNode& transform,
                 const MString& attribute);

/// The six curves that move a transform. They take keys once the network's wires have been made.
class PoseCurves {
public:
    PoseCurves(Network& network, const char* translationType, const MString& prefix, const SceneNode& transform);

    void addKeys(const MTime& time, const MVector& translation, const MEulerRotation& rotation);

private:
    std::array<MFnAnimCurve, 3> m_translate;
    std::array<MFnAnimCurve, 3> m_rotate;
};
