#pragma once

#include "core/node/TypeIds.h"

#include <maya/MDataBlock.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MPxNode.h>
#include <maya/MStatus.h>
#include <maya/MTypeId.h>

/// The one playback timing of a scene. `mchook` connects its settings to every emitter, damage and glue node.
class MasterControl : public MPxNode {
public:
    static inline const MTypeId id = TypeIds::masterControl;

    static void* creator() { return new MasterControl; }
    static MStatus initialize();

    MStatus compute(const MPlug& plug, MDataBlock& block) override;

    static inline MObject Time;
    static inline MObject DevudStartTime;
    static inline MObject DevudStartFrame; ///< `DevudStartTime` as a plain number, for particle shapes
    static inline MObject DevudTimeStretch;
    static inline MObject MotionBlurFlag;
    static inline MObject ShutterTiming; ///< the user's own only while `RenderUsing` is "Other"
    static inline MObject RenderUsing;
};
