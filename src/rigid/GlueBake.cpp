#include "rigid/GlueBake.h"

#include "core/math/Conversions.h"
#include "core/node/Inputs.h"
#include "core/node/Playback.h"
#include "exchange/VoRigidBodyData.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MPlug.h>

namespace {

/// Counted in recorded frames.
double playPosition(const Inputs& in)
{
    const auto stretched = [&](const MObject& time) {
        return in.time(time).as(MTime::uiUnit()) * in.number(GlueBake::TimeStretch);
    };
    return (stretched(GlueBake::Time) - stretched(GlueBake::PlayBackStart)) / playbackStep();
}

void writeMotion(MDataBlock& block, const VoRigidBodyData& body)
{
    block.outputValue(GlueBake::rbAngularVelocity).set(body.simAngularVelocity);
    block.outputValue(GlueBake::rbLinearVelocity).set(body.simLinearVelocity);
    block.outputValue(GlueBake::rbAngularMomentum).set(body.simAngularMomentum);
    block.outputValue(GlueBake::rbLinearMomentum).set(body.simLinearMomentum);
}

} // namespace

MStatus GlueBake::initialize()
{
    using Axis = AttributeTable::Axis;
    constexpr const char* affectsFailure = "GlueBake - attributeAffects";
    AttributeTable table("GlueBake");
    // clang-format off
    table.choice(ActiveFlag, "ActiveFlag", "af", 1, {"Off", "On"}).tag("addAttribute1x");
    table.data(DebrisSolverInfo, "DebrisSolverInfo", "dsi", TypeIds::debrisSolverData).input().tag("addAttribute1");
    table.time(Time, "Time", "tim").notStorable().tag("addAttribute1");
    table.integer(RecordIndex, "RecordIndex", "rin", 0).notStorable().hidden().tag("addAttribute2");
    table.data(BakeInfo, "BakeInfo", "bake", TypeIds::bakeData).notStorable().tag("addAttribute3");
    table.time(PlayBackStart, "PlayBackStart", "pbs", 1).softRange(1, 300).keyable().tag("addAttribute4");
    table.number(TimeStretch, "TimeStretch", "stch", 1).softRange(0, 2).keyable().tag("addAttribute5");
    table.double3(OutTranslate, "OutTranslate", "ot").output().tag("addAttribute8");
    table.double3(InTranslate, "InTranslate", "it").input().tag("addAttribute12");
    table.axes(OutRotate, "OutRotate", "or", "or", Axis::Angle).output().tag("addAttribute9a");
    table.axes(InRotate, "InRotate", "ir", "ir", Axis::Angle).input().tag("addAttribute13");
    table.data(RecordInfo, "RecordInfo", "rinf", TypeIds::recordData).input().hidden().tag("addAttribute14");
    table.float3(rbAngularVelocity, "rbAngularVelocity", "rbav").notWritable().tag("addAttributeR2");
    table.float3(rbAngularMomentum, "rbAngularMomentum", "rbam").notWritable().tag("addAttributeR3");
    table.float3(rbLinearVelocity, "rbLinearVelocity", "rblv").notWritable().tag("addAttributeR4");
    table.float3(rbLinearMomentum, "rbLinearMomentum", "rblm").notWritable().tag("addAttributeR5");
    table.data(InDetailInfo, "InDetailInfo", "idti", TypeIds::rigidBodyData).input().tag("addAttribute1a");

    table.affects({Time, RecordInfo, RecordIndex, InDetailInfo}, {OutTranslate, OutRotate}, affectsFailure);
    table.affects({InTranslate}, {OutTranslate}, affectsFailure);
    table.affects({InRotate}, {OutRotate}, affectsFailure);
    table.affects({InDetailInfo}, {rbAngularVelocity, rbAngularMomentum, rbLinearVelocity, rbLinearMomentum}, affectsFailure);
    // clang-format on
    return table.status();
}

MStatus GlueBake::compute(const MPlug& plug, MDataBlock& block)
{
    const Activity activity = Inputs(block).choice<Activity>(ActiveFlag);
    if (activity == Activity::On)
        evaluate(block);
    else if (activity == Activity::Off)
        m_record.reset();
    block.setClean(plug);
    return MS::kSuccess;
}

void GlueBake::evaluate(MDataBlock& block)
{
    const double time = inSceneUnit(Inputs(block).time(Time));
    const RecordLink link = RecordLink::read(block, thisMObject(), RecordInfo, RecordIndex);
    if (!m_record)
        m_record.emplace();
    m_take.evaluate(*this, block, link, time);
    // Writing the block leaves the pose as it is.
    if (link.finish) {
        block.setClean(OutRotate);
        block.setClean(OutTranslate);
    }
}

void GlueBake::writeTakeBlock(RecordFile& file, const RecordLink& link)
{
    int slot = link.index;
    m_record->Write(file, link.fileId, slot, nodeName());
}

bool GlueBake::readTakeBlock(RecordFile& file, const RecordLink& link)
{
    m_record->Clear();
    return m_record->Read(file, link.fileId, link.index, nodeName());
}

/// Without frames of this take the outputs stay as they are.
bool GlueBake::showPose(MDataBlock& block)
{
    const std::optional<VoGlueRec::Pose> pose = m_record->poseAt(playPosition(Inputs(block)));
    if (!pose)
        return false;
    block.outputValue(OutTranslate).set(pose->translation);
    block.outputValue(OutRotate).set(pose->rotation);
    return true;
}

/// The record lives only in memory until the take is finished, and then in the block. Once the recording has stopped
/// it is emptied, and with it the take that it held, so that playing the take reads its block back.
void GlueBake::runLive(MDataBlock& block, const RecordLink& link, double, const LiveStart& start)
{
    followSimulation(block);
    const Inputs in(block);
    if (link.state == RecordState::Recording)
        recordFrame(in.time(Time), in.time(PlayBackStart), start.atAnimationStart);
    else if (link.state == RecordState::Stopped)
        m_record->Clear();
}

void GlueBake::followSimulation(MDataBlock& block)
{
    const Inputs in(block);
    const VoRigidBodyData* body = isConnected(InDetailInfo) ? in.data<VoRigidBodyData>(InDetailInfo) : nullptr;
    if (body)
        writeMotion(block, *body);
    const bool isSimulated = body && body->valid && body->motionState >= VoRigidBodyData::letGo;

    if (isConnected(InTranslate) && isConnected(OutTranslate)) {
        m_livePose.translation = isSimulated ? body->simulatedPosition : in.double3(InTranslate);
        block.outputValue(OutTranslate).set(m_livePose.translation);
    }
    if (isConnected(InRotate) && isConnected(OutRotate)) {
        m_livePose.rotation = isSimulated ? body->simulatedRotation : in.double3(InRotate);
        block.outputValue(OutRotate).set(m_livePose.rotation);
    }
}

/// Maya may evaluate the node several times in a frame; the last of them counts.
///
/// Unlike the data of the other recording nodes, the record starts over only at the animation start, not at the first
/// frame recorded nor for another take: a recording entered later goes on from the frames that the record holds. Nor
/// could it start over more often unseen, as the block's value tells whether the record was ever cleared.
void GlueBake::recordFrame(const MTime& time, const MTime& firstTime, bool atAnimationStart)
{
    if (atAnimationStart) {
        m_record->Clear();
        m_lastRecordedTime = MTime(-9999.0, MTime::kFilm);
    }
    if (time < firstTime)
        return;
    if (time == m_lastRecordedTime)
        m_record->ReplaceLast(toFloat(m_livePose.translation), toFloat(m_livePose.rotation));
    else
        m_record->Append(toFloat(m_livePose.translation), toFloat(m_livePose.rotation));
    m_lastRecordedTime = time;
}

bool GlueBake::isConnected(const MObject& attribute) const
{
    return MPlug(thisMObject(), attribute).isConnected();
}

MString GlueBake::nodeName() const
{
    MObject node = thisMObject();
    return MFnDependencyNode(node).name();
}
