#pragma once

#include "commands/kit/SceneNode.h"
#include "record/RecordLink.h"

#include <maya/MTime.h>

/// A recording node's take as a command sees it, through the node's plugs.
struct RecordedTake {
    explicit RecordedTake(const SceneNode& recorder);

    /// Null unless the node's handler is playing.
    RecordFile* file() const { return link.fileForPlayback(); }
    /// Where a recorded frame falls in the scene.
    MTime timeOf(double frame) const { return start + frame / stretch; }

    MString nodeName;
    RecordLink link;
    MTime start = MTime(0.0, MTime::uiUnit()); ///< when the recorder has no start time
    double stretch = 1;
};
