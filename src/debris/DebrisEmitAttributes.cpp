/*
 * Declares the node's attributes and then which inputs make which outputs dirty. The handles
 * filled in here are the static members that `compute` and its helpers read from the data block,
 * so a default set here is what the node works with until a user changes it. The relations are
 * kept few on purpose, because a dirty output that is pulled can start a whole evaluation.
 */
#include "debris/DebrisEmit.h"

#include "core/node/AttributeTable.h"

// clang-format off
MStatus DebrisEmit::initialize()
{
    AttributeTable table("DebrisEmit");
    table.data(DebrisSolverInfo, "DebrisSolverInfo", "dsi", TypeIds::debrisSolverData).input().tag("addAttribute0");
    // Switching to Off makes the next evaluation destroy the node's state, so switching back to On
    // begins with no pieces and no loaded take.
    table.choice(ActiveFlag, "ActiveFlag", "af", 1, {"Off", "On"}).tag("addAttribute1a");
    table.data(OutMesh, "OutMesh", "om", MFnData::kMesh).array().usesBuilder().output().tag("addAttribute2");
    table.data(RefMesh, "RefMesh", "rm", MFnData::kMesh).array().usesBuilder().output().tag("addAttribute2a");
    table.data(BakeInfo, "BakeInfo", "bake", TypeIds::bakeData).input().hidden().tag("addAttribute4");
    table.time(playback.PlayBackStart, "PlayBackStart", "pbs", 1).softRange(1, 300).keyable().tag("addAttribute5");
    table.data(RecordInfo, "RecordInfo", "rinf", TypeIds::recordData).input().hidden().tag("addAttribute9");
    table.matrix(DebrisMatrix, "DebrisMatrix", "dmx").notReadable().tag("addAttribute10");

    table.flag(DebrisEmitFlag, "DebrisEmitFlag", "ef", false).keyable().tag("addAttribute11a");
    // The minimum is a hard limit, but the soft maximum only bounds the slider, so a rate above 20
    // can still be typed or keyed.
    table.number(DebrisEmitRate, "DebrisEmitRate", "drat", 1).min(0).softMax(20).keyable().tag("addAttribute11b");
    table.number(DynamicDecayRate, "DynamicDecayRate", "ddr", 0).softRange(0, 10).keyable().tag("addAttribute14");
    table.number(DynamicDecayRandom, "DynamicDecayRandom", "ddrn", 0).softRange(0, 5).keyable().tag("addAttribute15");
    table.number(StaticDecayRate, "StaticDecayRate", "sdr", 0).softRange(0, 10).keyable().tag("addAttribute16");
    table.number(StaticDecayRandom, "StaticDecayRandom", "sdrn", 0).softRange(0, 5).keyable().tag("addAttribute17");
    table.flag(UseRotationFlag, "UseRotationFlag", "urf", false).keyable().tag("addAttribute18");

    table.integer(finishing.PolyGrpId, "PolyGrpId", "pgi", 0).array().tag("addAttribute20");
    table.number(playback.TimeStretch, "TimeStretch", "stch", 1).softRange(0, 2).keyable().tag("addAttribute20");
    finishing.declareComponents(table);
    table.data(finishing.OutFaceArray, "OutFaceArray", "ofay", MFnData::kIntArray).output().tag("addAttributeC3");
    table.flag(BlurDetachFrameFlag, "BlurDetachFrameFlag", "bdff", true).keyable().tag("addAttribute26");
    playback.declareShutter(table, "addAttribute26", "addAttribute27");
    table.integer(RecordIndex, "RecordIndex", "rin", 0).input().hidden().tag("addAttribute21");
    table.flag(finishing.SmoothEdgeFlag, "SmoothEdgeFlag", "smef", true).keyable().tag("addAttribute12");
    table.number(finishing.SmoothAngle, "SmoothAngle", "sma", 30).min(0).softMax(180).keyable().tag("addAttribute13");
    table.flag(finishing.ControlNormalsFlag, "ControlNormalsFlag", "cnf", true).keyable().tag("addAttribute14");
    finishing.declareSubMeshes(table);
    finishing.declareUVOffsets(table);

    // Comes last because Maya can relate only attributes that have already been added to the node.
    relate(table);
    return table.status();
}
// clang-format on

/// No more than these: every further compute would record or emit once more.
void DebrisEmit::relate(AttributeTable& table)
{
    const char* const failure = "DebrisEmit - attributeAffects";
    table.affects({mCurrentTime}, {OutMesh, RefMesh, finishing.OutSubMesh, finishing.RefSubMesh}, failure);
    table.affects({mCurrentTime}, {finishing.OutEdgeComponent, finishing.OutFaceComponent, finishing.OutFaceArray},
                  failure);
    finishing.relateComponents(table, OutMesh, nullptr);
    table.affects({finishing.OutputComponentsFlag}, {finishing.OutFaceArray}, nullptr);
    // Naming the two mesh arrays is enough here: the evaluation that a pull on either starts also
    // cuts the sub-meshes, if they are asked for.
    table.affects({RecordInfo, RecordIndex, ActiveFlag}, {OutMesh, RefMesh}, failure);
    // `RefMesh` is left out, yet it is still brought up to date, as `buildMeshOutputs` writes both
    // arrays whenever it runs.
    table.affects({finishing.PolyGrpId, DebrisSolverInfo, BakeInfo}, {OutMesh}, failure);
}
