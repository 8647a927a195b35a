#pragma once

#include "core/emit/EmitterNode.h"
#include "core/finish/MeshFinish.h"
#include "core/node/TypeIds.h"
#include "debris/DebrisEmission.h"
#include "debris/DebrisEmitState.h"
#include "record/PlaybackClock.h"
#include "record/RecordLink.h"
#include "record/TakeState.h"

#include <optional>

class Inputs;

/// The node "DebrisEmit": makes the primary and the secondary debris mesh, live from a DebrisSolver's bake data and a
/// VoSolver's poses, or from a take that it has recorded. Only while it plays a take does it emit particles.
class DebrisEmit : public EmitterNode, private PlayedTake {
public:
    static inline const MTypeId id = TypeIds::debrisEmit;
    /// Maya reads the pointer as an MPxNode; the cast keeps that true whatever the order of the bases.
    static void* creator() { return static_cast<MPxNode*>(new DebrisEmit); }
    static MStatus initialize();

    MStatus compute(const MPlug& plug, MDataBlock& block) override;

    static inline MObject ActiveFlag, BakeInfo, DebrisSolverInfo, DebrisMatrix, OutMesh, RefMesh;
    static inline MObject RecordInfo, RecordIndex, BlurDetachFrameFlag;
    static inline MObject DebrisEmitFlag, DebrisEmitRate, UseRotationFlag;
    static inline MObject DynamicDecayRate, DynamicDecayRandom, StaticDecayRate, StaticDecayRandom;
    static inline FinishAttributes finishing;
    static inline PlaybackAttributes playback;

private:
    static void relate(AttributeTable& table);
    static bool startsEvaluation(const MPlug& plug);

    /// Tells whether it has written the particle outputs.
    bool evaluate(MDataBlock& block, double time);
    void runLive(MDataBlock& block, const RecordLink& link, double time, const LiveStart& start) override;
    void buildLive(MDataBlock& block, double time);
    static void takeSolverPoses(const Inputs& in, BakeData& bake);

    int takeFileId() const override { return m_state->loadedFileId; }
    int takeFrameCount() const override { return m_state->frameCount(); }
    void writeTakeBlock(RecordFile& file, const RecordLink& link) override;
    bool readTakeBlock(RecordFile& file, const RecordLink& link) override;
    void startPlaying() override { m_pivots = m_state->collectPivots(); }
    bool showFrame(MDataBlock& block, RecordFile& file, int frame) override;
    bool showBlend(MDataBlock& block, RecordFile& file, const PlaybackClock& clock) override;
    void buildMeshOutputs(MDataBlock& block, double timeLimit);
    void buildGroupSubMeshes(MDataBlock& block);
    MString nodeName() const;

    std::optional<DebrisEmitState> m_state; ///< while the node is active
    TakeState m_take;                       ///< what `m_state` was last used for, and so what it holds
    MFloatVectorArray m_pivots;             ///< while it plays
    std::optional<double> m_emissionTime;   ///< the time whose particles the outputs hold
    DebrisEmission m_emission{emitterAttributes()};
};
