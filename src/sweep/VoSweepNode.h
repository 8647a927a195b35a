#pragma once

#include "core/node/RebuildGate.h"
#include "core/node/RigidBodyId.h"
#include "sweep/VoSweep.h"
#include "sweep/node/SweepAttributes.h"
#include "sweep/node/SweepGeometry.h"

#include <maya/MDataBlock.h>
#include <maya/MPlug.h>
#include <maya/MPxNode.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypeId.h>

/// The node "Sweep": a beam or column on a control surface, which bends with the blast and breaks into pieces.
/// It builds and cuts its sweep at the start of the animation, and steps it in every other evaluation.
class VoSweepNode : public MPxNode, public SweepAttributes {
public:
    static void* creator() { return static_cast<MPxNode*>(new VoSweepNode); }

    MStatus compute(const MPlug& plug, MDataBlock& block) override;

    static const MTypeId id;

private:
    // Both are false when the inputs allow no sweep in this frame.
    bool rebuild(MDataBlock& block);
    bool advance(MDataBlock& block);

    void ensureRecoilFader();
    void copyFrameAttributes(MDataBlock& block);
    void showTriCuts(MDataBlock& block);

    void writeOutputs(MDataBlock& block, DebrisData& debris);
    void showTextureScale();
    void publishBake(MDataBlock& block);
    MStatus cleanOutputs(const MPlug& requested, MDataBlock& block);

    SweepGeometry m_geometry;
    VoSweep m_sweep;
    /// Until a rebuild has succeeded, every evaluation tries one, whatever the time.
    RebuildGate m_gate;
    /// Of the last animation curve found on `RecoilGraph`. It stays in use when the link is removed.
    MString m_recoilGraphName;
    const int m_rigidBodyId = nextRigidBodyId();
};
