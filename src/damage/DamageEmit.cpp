/*
 * Runs the emitter node: it evaluates the damaged mesh for the current time and lets particles
 * fall from it. Requests for particles and for mesh outputs both lead to `evaluate`, which serves
 * the two together. The mesh model exists only while the node is active, and the time of the last
 * evaluation is remembered so that particles are not born twice for one frame.
 */
#include "damage/DamageEmit.h"

#include "core/node/AttributeTable.h"
#include "core/node/Inputs.h"
#include "core/node/Playback.h"

// clang-format off
MStatus DamageEmit::initialize()
{
    // The order of these calls is the order in which the attributes are added to the node.
    // `relate` must stay at the end, as it names attributes from the groups before it.
    AttributeTable table("DamageEmit");
    attributes.declareMesh(table);
    table.flag(DamageEmitFlag, "DamageEmitFlag", "ef", false).keyable().tag("addAttribute11a");
    table.number(CrackEmitRate, "CrackEmitRate", "crat", 0).min(0).softMax(20).keyable().tag("addAttribute11i");
    table.number(BackEmitRate, "BackEmitRate", "brat", 0).min(0).softMax(20).keyable().tag("addAttribute11b");
    table.number(FrontEmitRate, "FrontEmitRate", "frat", 0).min(0).softMax(20).keyable().tag("addAttribute11b");
    table.flag(UseRotationFlag, "UseRotationFlag", "urf", false).keyable().tag("addAttribute11c");
    table.flag(ReverseNormalFlag, "ReverseNormalFlag", "rnf", false).keyable().tag("addAttribute11d");
    table.flag(OverrideKeyFlag, "OverrideKeyFlag", "okf", true).keyable().tag("addAttribute11f");
    table.flag(attributes.SmoothEdgeFlag, "SmoothEdgeFlag", "smef", true).keyable().tag("addAttribute12");
    table.number(attributes.SmoothAngle, "SmoothAngle", "sma", 30).softRange(0, 360).keyable().tag("addAttribute13");
    attributes.declareTiming(table);
    attributes.declareSubMeshes(table);
    attributes.relate(table, mCurrentTime, "DamageEmit - attributeAffects");
    return table.status();
}
// clang-format on

MStatus DamageEmit::compute(const MPlug& plug, MDataBlock& block)
{
    const Inputs in(block);
    const double time = inSceneUnit(in.time(mCurrentTime));
    const bool isActive = in.shortInteger(attributes.ActiveFlag) != 0;
    // Once switched off, the node still goes through `evaluate` one more time if it has a mesh,
    // which drops the model. Only after that does this short way apply.
    if (!isActive && !m_mesh)
        m_emission.emitNothing(thisMObject(), block);
    else if (plug == mOutput ? time != m_emissionTime : DamagedMesh::isMeshOutput(plug, attributes))
        evaluate(block, time, isActive);
    // Done even when nothing was evaluated, so that a repeated request for particles at the same
    // time ends here.
    block.setClean(plug);
    return MS::kSuccess;
}

void DamageEmit::evaluate(MDataBlock& block, double time, bool isActive)
{
    // Recorded for mesh requests too: particles asked for later at this time were already made
    // along with the mesh.
    m_emissionTime = time;
    if (!isActive)
        m_mesh.reset();
    else if (!m_mesh)
        m_mesh.emplace(thisMObject(), attributes, DamagedMesh::Purpose::Emission);

    // The clock maps the node's time to a position in the take, which is also the time at which
    // keyed rates are read below.
    const PlaybackClock clock(block, attributes, time);
    // The test of `m_mesh` comes first because an inactive node has none to evaluate.
    const bool showsFrame = m_mesh && m_mesh->evaluate(block, time, clock);
    DamagedMesh::cleanOutputs(block, attributes);
    // Called without a frame to show as well: no particles are born then, but the emission still
    // takes note of the damage matrix for the next step.
    m_emission.computeParticleOutputs(thisMObject(), block, showsFrame ? &m_mesh->builder() : nullptr,
                                      clock.positionAt(time));
}
