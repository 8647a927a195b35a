#include "rigid/VoGlueSolverNode.h"

MStatus VoGlueSolverNode::initialize()
{
    using Axis = AttributeTable::Axis;
    AttributeTable table("VoGlueSolverNode");
    // clang-format off
    table.shortInteger(Seed, "Seed", "sed", 7).softRange(0, 250).keyable().tag("addAttribute3a");
    table.time(Time, "Time", "tim").errorName("inputTime").tag("addAttribute4");
    table.message(Owner, "Owner", "own").hidden().tag("addAttribute4");
    table.axes(OutTranslate, "OutTranslate", "ot", "ot", Axis::Double).array().notStorable().deleteOnDisconnect().usesBuilder().tag("addAttributeR4d").children().notStorable();
    table.axes(OutRotate, "OutRotate", "or", "or", Axis::Angle).array().notStorable().deleteOnDisconnect().usesBuilder().tag("addAttributeR5");
    table.data(TargetCG, "TargetCG", "trg", MFnData::kNurbsSurface).array().input().tag("addAttribute26");
    table.data(SourceCG, "SourceCG", "src", MFnData::kNurbsSurface).input().tag("addAttribute27");
    table.flag(BlockFlag, "BlockFlag", "bf", false).tag("addAttribute33");
    table.data(OutDetailInfo, "OutDetailInfo", "odti", TypeIds::rigidBodyData).array().output().deleteOnDisconnect().usesBuilder().tag("addAttribute35");
    table.data(InDetailInfo, "InDetailInfo", "idti", TypeIds::rigidBodyData).array().input().deleteOnDisconnect().tag("addAttribute35");

    table.data(ParticleEvent, "ParticleEvent", "pevt", MFnData::kDoubleArray).notStorable().tag("addAttribute2b");
    table.data(ParticlePos, "ParticlePos", "ppos", MFnData::kVectorArray).notStorable();
    table.data(ParticleVel, "ParticleVel", "pvel", MFnData::kVectorArray).notStorable();
    table.data(ParticleMass, "ParticleMass", "pmas", MFnData::kDoubleArray).notStorable();
    table.time(ParticleDeltaTime, "ParticleDeltaTime", "ptim");
    table.compound(ParticleData, "ParticleData", "pdat", {ParticlePos, ParticleVel, ParticleMass, ParticleDeltaTime}).notReadable().tag("addAttribute2g");
    table.data(OutParticleForce, "OutParticleForce", "opf", MFnData::kVectorArray).output().tag("addAttribute2h");

    table.affects({Time}, {OutParticleForce});
    table.affects({Time}, {OutTranslate.x, OutTranslate.y, OutTranslate.z, OutRotate.x, OutRotate.y, OutRotate.z, OutDetailInfo}, nullptr);
    table.affects({InDetailInfo}, {OutDetailInfo, OutTranslate, OutRotate}, nullptr);
    table.affects({SourceCG, TargetCG}, {OutDetailInfo}, nullptr);
    // clang-format on
    return table.status();
}
