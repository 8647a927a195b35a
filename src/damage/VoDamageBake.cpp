#include "damage/VoDamageBake.h"

#include "core/node/AttributeTable.h"
#include "core/node/Inputs.h"
#include "core/node/Playback.h"

// clang-format off
MStatus VoDamageBake::initialize()
{
    AttributeTable table("VoDamageBake");
    table.time(currentTime, "currentTime", "ct").notStorable().tag("addAttribute0");
    attributes.declareMesh(table);
    table.data(attributes.OutFaceArray, "OutFaceArray", "ofay", MFnData::kIntArray).output().tag("addAttributeC4");
    attributes.declareTiming(table);
    table.flag(attributes.SmoothEdgeFlag, "SmoothEdgeFlag", "smef", true).keyable().tag("addAttribute12");
    table.number(attributes.SmoothAngle, "SmoothAngle", "sma", 30).min(0).softMax(180).keyable().tag("addAttribute13");
    table.flag(attributes.ControlNormalsFlag, "ControlNormalsFlag", "cnf", true).keyable().tag("addAttribute13");
    attributes.declareSubMeshes(table);
    attributes.declareUVOffsets(table);
    table.data(attributes.OutFaceType, "OutFaceType", "oft", MFnData::kDoubleArray).tag("addAttributeOFT");

    const char* const failure = "VoDamageBake - attributeAffects";
    attributes.relate(table, currentTime, failure);
    table.affects({currentTime}, {attributes.OutFaceType, attributes.OutFaceArray}, failure);
    table.affects({attributes.OutputComponentsFlag}, {attributes.OutFaceArray}, failure);
    return table.status();
}
// clang-format on

/// The other outputs are only written along with the meshes. That is what lets `DamageMatrix` come from a transform
/// that `OutTranslation` moves.
MStatus VoDamageBake::compute(const MPlug& plug, MDataBlock& block)
{
    // Pulled for every plug: only a clean input passes on the next change of time.
    const Inputs in(block);
    const double time = inSceneUnit(in.time(currentTime));
    if (DamagedMesh::isMeshOutput(plug, attributes) || plug == attributes.OutFaceArray) {
        if (in.shortInteger(attributes.ActiveFlag) == 0)
            m_mesh.reset();
        else if (!m_mesh)
            m_mesh.emplace(thisMObject(), attributes, DamagedMesh::Purpose::Rendering);

        if (m_mesh)
            m_mesh->evaluate(block, time, PlaybackClock(block, attributes, time / playbackStep()));
        DamagedMesh::cleanOutputs(block, attributes);
    }
    block.setClean(plug);
    return MS::kSuccess;
}
