#pragma once

#include <maya/MDataBlock.h>
#include <maya/MFloatVector.h>
#include <maya/MObject.h>
#include <maya/MPxEmitterNode.h>
#include <maya/MVector.h>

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

/// The attributes that every Maya emitter has, for one step of one particle shape.
struct EmitterSettings {
    static EmitterSettings read(const MObject& emitter, const EmitterAttributes& inherited, MDataBlock& block);

    double speed = 0;
    double speedRandom = 0;
    MVector direction;
    double normalSpeed = 0;
    double tangentSpeed = 0;
    double minDistance = 0; ///< from the face
    double maxDistance = 0;

    bool enableTextureRate = false;
    bool emitFromDark = false;
    MFloatVector textureRate;
    bool inheritColor = false;
    bool inheritOpacity = false;
    bool useLuminance = false;
    bool invertOpacity = false;
    MFloatVector particleColor;

    // The particle shape's own.
    double inheritFactor = 0;
    double seconds = 0; ///< the length of the step
};
