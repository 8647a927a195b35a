#pragma once

#include <maya/MObject.h>
#include <maya/MPxNode.h>

namespace host {
void installEmitters();
}

/// Base of plug-in emitters. Each particle shape that is fed has one logical index in all the arrays.
class MPxEmitterNode : public MPxNode {
public:
    MPxNode::Type type() const override;

protected:
    // Protected, as the SDK may have them: only the emitter classes themselves can be sure to name them.
    static MObject mCurrentTime;
    static MObject mSpeed;
    static MObject mDirection;

    /// Arrays that the particle shape fills before it pulls its element of `mOutput`.
    static MObject mIsFull;
    static MObject mStartTime;
    static MObject mDeltaTime;
    static MObject mInheritFactor;
    static MObject mSeed;

    /// An array of `MFnArrayAttrsData`: the particles born in this step. `mCurrentTime` affects it.
    static MObject mOutput;

private:
    friend void host::installEmitters();
};
