/*
 * Turns Maya's requests for outputs into frame steps of the slab engine. compute passes to
 * evaluate, where the gate picks between holding, stepping and rebuilding. A step reads the
 * surfaces and settings, links them to m_rock, lets it update, and writes the mesh, debris and
 * bake data. The engine and m_rockMesh carry the slab's state from one evaluation to the next, so
 * each relies on an earlier rebuild having set them up.
 */
#include "slab/RockNode.h"

#include "core/containers/GiveBack.h"
#include "core/node/Inputs.h"
#include "core/node/PluginBusy.h"
#include "core/node/TypeIds.h"
#include "exchange/BakeData.h"
#include "exchange/DebrisData.h"
#include "slab/node/RockSettingsReader.h"

#include <maya/MDataHandle.h>
#include <maya/MFnMeshData.h>

const MTypeId RockNode::id(TypeIds::slab);

void* RockNode::creator()
{
    // A void pointer loses its type, and RockNode has two bases, so the address must be that of
    // the MPxNode part before it is converted.
    return static_cast<MPxNode*>(new RockNode);
}

MStatus RockNode::compute(const MPlug& plug, MDataBlock& block)
{
    if (pluginBusy)
        return MStatus::kSuccess;

    evaluate(block);
    // One evaluation serves all four outputs. Were only the requested plug cleaned, a request for
    // another output in the same frame would run evaluate again.
    for (const MObject& output : {OutMesh, OutTranslation, NewDebris, BakeInfo})
        block.setClean(output);
    const MStatus status = block.setClean(plug);
    if (!status)
        status.perror("Error in cleaning outputCurve plug: ");
    return status;
}

void RockNode::evaluate(MDataBlock& block)
{
    const MTime time = Inputs(block).time(Time);
    const Evaluation evaluation = m_gate.evaluate(time, {.idleBeforeStart = true});
    if (evaluation == Evaluation::Hold) {
        // A debris solver emits whatever it finds here, at every evaluation.
        DebrisData::onOutput(block.outputValue(NewDebris)).clear();
        return;
    }

    const SlabLayers surfaces = rereadGeometry(block, evaluation == Evaluation::Rebuild);
    // writeEmptyOutputs unlinks the engine and replaces the mesh, so later steps cannot carry on
    // from the old slab; a rebuild is requested for when the layers are back.
    if (!surfaces.isComplete()) {
        m_gate.requestRebuild();
        writeEmptyOutputs(block);
        return;
    }

    if (evaluation == Evaluation::Rebuild)
        rebuild(block, surfaces, time);
    else
        readFrameSettings(block, surfaces, time);
    stepFrame(block);
}

/// At a rebuild, the layers connected now become the ones read until the next.
SlabLayers RockNode::rereadGeometry(MDataBlock& block, bool rebuilds)
{
    return {m_surfaces.read(thisMObject(), block, rebuilds)};
}

void RockNode::rebuild(MDataBlock& block, const SlabLayers& surfaces, const MTime& time)
{
    // This destroys the previous mesh, which the engine was linked to by raw pointer.
    // readFrameSettings links the new one, so it has to run before setup.
    m_rockMesh = std::make_unique<RockMesh>(block.outputValue(OutMesh));
    RockSettingsReader(block, thisMObject()).readRebuildSettings(m_rock.settings);
    m_rock.settings.rigidBody.producerId = m_rigidBodyId;
    block.outputValue(RBID).set(m_rigidBodyId);

    readFrameSettings(block, surfaces, time);
    m_rock.setup();
    m_gate.markRebuilt();
}

/// Hands the engine this evaluation's settings, and with them its time, surfaces, mesh and damage transform.
void RockNode::readFrameSettings(MDataBlock& block, const SlabLayers& surfaces, const MTime& time)
{
    RockSettingsReader(block, thisMObject()).readFrameSettings(m_rock.settings, surfaces);
    m_rock.link({.mesh = m_rockMesh.get(), .surfaces = surfaces}, Inputs(block).matrix(DamageMatrix), time);
}

void RockNode::stepFrame(MDataBlock& block)
{
    BakeData& bake = BakeData::onOutput(block.outputValue(BakeInfo));
    m_rock.update(DebrisData::onOutput(block.outputValue(NewDebris)), bake);

    m_rockMesh->readHandle(block.outputValue(OutMesh));
    // Without polygons, OutMesh still receives a mesh data object, just an empty one.
    const MObject mesh = m_rockMesh->polygonCount > 0 ? m_rockMesh->create() : MFnMeshData().create();
    m_rock.assignOutputUVs(mesh);
    // The arrays are released only after the mesh has been created and given its UVs.
    m_rockMesh->releaseOutputArrays();
    m_rockMesh->handle.set(mesh);
    bake.meshValid = true;

    m_rock.beginFrame();
}

/// What a slab without pieces publishes.
void RockNode::writeEmptyOutputs(MDataBlock& block)
{
    // Unlinking comes first because the next line destroys the mesh that the engine may still
    // point to.
    m_rock.unlink();
    m_rockMesh = std::make_unique<RockMesh>(block.outputValue(OutMesh));
    m_rockMesh->handle.set(MFnMeshData().create());
    DebrisData::onOutput(block.outputValue(NewDebris)).clear();
    BakeData& bake = BakeData::onOutput(block.outputValue(BakeInfo));
    // Given back, not cleared: the mesh they held may have been the size of a whole slab.
    giveBack(bake.meshFaceInts, bake.meshFaceFlags, bake.meshFaceKinds, bake.meshPoints, bake.meshVectors);
    bake.meshValid = true;
}
