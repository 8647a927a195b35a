#pragma once

#include <maya/MObject.h>
#include <maya/MPxEmitterNode.h>

/// The attributes that every emitter node has from Maya, for the code that emits on its behalf.
struct EmitterAttributes {
    MObject currentTime;
    MObject speed;
    MObject direction;
    // Arrays with one element for each particle shape that the emitter feeds.
    MObject isFull;
    MObject startTime;
    MObject deltaTime;
    MObject inheritFactor;
    MObject seed;
    MObject output; ///< the particles born in the step
};

/// An emitter node that can hand its inherited attributes over. Maya may keep them protected, so that only an
/// emitter's own class can be sure to name them.
class EmitterNode : public MPxEmitterNode {
protected:
    static EmitterAttributes emitterAttributes()
    {
        return {mCurrentTime, mSpeed, mDirection, mIsFull, mStartTime, mDeltaTime, mInheritFactor, mSeed, mOutput};
    }
};
