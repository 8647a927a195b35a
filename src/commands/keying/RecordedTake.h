#pragma once

#include "commands/kit/Network.h"
#include "commands/kit/SceneNode.h"
#include "core/node/Playback.h"
#include "record/RecordLink.h"

#include <maya/MEulerRotation.h>
#include <maya/MFnAnimCurve.h>
#include <maya/MTime.h>

#include <array>

/// A recording node's take as a command sees it, through the node's plugs.
struct RecordedTake {
    explicit RecordedTake(const SceneNode& recorder);

    /// Null unless the node's handler is playing.
    RecordFile* file() const { return link.fileForPlayback(); }
    /// Where a recorded frame falls in the scene, counted in the scene's time unit as the start is read.
    MTime timeOf(double frame) const { return MTime(inSceneUnit(start) + frame / stretch, MTime::uiUnit()); }

    MString nodeName;
    RecordLink link;
    MTime start = MTime(0.0, MTime::uiUnit()); ///< when the recorder has no start time
    double stretch = 1;
};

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
