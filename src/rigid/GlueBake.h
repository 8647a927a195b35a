#pragma once

#include "core/node/AttributeTable.h"
#include "core/node/TypeIds.h"
#include "record/RecordLink.h"
#include "record/TakeState.h"
#include "record/VoGlueRec.h"
#include "rigid/EulerPose.h"

#include <maya/MPxNode.h>
#include <maya/MTime.h>

#include <optional>

/// The node "GlueObject": drives the transform above one glued piece, with the glue's pose until the rigid solver has
/// the piece and with the solver's from then on. It records that motion and plays it back.
class GlueBake : public MPxNode, private PosedTake {
public:
    static inline const MTypeId id = TypeIds::glueObject;
    /// Maya reads the pointer as an MPxNode; the cast keeps that true whatever the order of the bases.
    static void* creator() { return static_cast<MPxNode*>(new GlueBake); }
    static MStatus initialize();

    MStatus compute(const MPlug& plug, MDataBlock& block) override;

    static inline MObject ActiveFlag, Time, PlayBackStart, TimeStretch, RecordInfo, RecordIndex;
    static inline MObject InDetailInfo, InTranslate, OutTranslate;
    static inline AxesAttribute InRotate, OutRotate;
    static inline MObject rbAngularVelocity, rbAngularMomentum, rbLinearVelocity, rbLinearMomentum;

    // Stored scenes have these; they do nothing.
    static inline MObject DebrisSolverInfo, BakeInfo;

private:
    enum class Activity : short { Off, On };

    void evaluate(MDataBlock& block);
    int takeFileId() const override { return m_record->fileId(); }
    void writeTakeBlock(RecordFile& file, const RecordLink& link) override;
    bool readTakeBlock(RecordFile& file, const RecordLink& link) override;
    bool showPose(MDataBlock& block) override;
    void runLive(MDataBlock& block, const RecordLink& link, double time, const LiveStart& start) override;
    void followSimulation(MDataBlock& block);
    void recordFrame(const MTime& time, const MTime& firstTime, bool atAnimationStart);
    bool isConnected(const MObject& attribute) const;
    MString nodeName() const;

    std::optional<VoGlueRec> m_record; ///< held while the node is active
    TakeState m_take;                  ///< decides when `m_record` is read again, and when it starts over
    EulerPose m_livePose;              ///< the last that went out live, which is what gets recorded
    MTime m_lastRecordedTime = MTime(0.0, MTime::uiUnit());
};
