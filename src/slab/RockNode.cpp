#include "slab/RockNode.h"

#include "core/node/Inputs.h"
#include "core/node/PluginBusy.h"
#include "core/node/TypeIds.h"
#include "exchange/BakeData.h"
#include "exchange/DebrisData.h"
#include "slab/node/RockSettingsReader.h"

#include <maya/MDataHandle.h>
#include <maya/MFnMeshData.h>
#include <maya/MTransformationMatrix.h>

const MTypeId RockNode::id(TypeIds::slab);

void* RockNode::creator()
{
    return static_cast<MPxNode*>(new RockNode);
}

MStatus RockNode::compute(const MPlug& plug, MDataBlock& block)
{
    if (pluginBusy)
        return MStatus::kSuccess;

    evaluate(block);
    for (const MObject& output : {OutMesh, OutTranslation, NewDebris, BakeInfo})
        block.setClean(output);
    const MStatus status = block.setClean(plug);
    if (!status)
        status.perror("Error in cleaning outputCurve plug: ");
    return status;
}

void RockNode::evaluate(MDataBlock& block)
{
    rock.time = Inputs(block).time(Time);
    const Evaluation evaluation = gate.evaluate(rock.time, {.idleBeforeStart = true});
    if (evaluation == Evaluation::Hold) {
        // A debris solver emits whatever it finds here, at every evaluation.
        DebrisData::onOutput(block.outputValue(NewDebris)).clear();
        return;
    }

    if (!rereadGeometry(block, evaluation == Evaluation::Rebuild)) {
        gate.requestRebuild();
        writeEmptyOutputs(block);
        return;
    }

    if (evaluation == Evaluation::Rebuild)
        rebuild(block);
    else
        RockSettingsReader(block, thisMObject()).readFrameSettings(rock.settings, rock.layers());
    stepFrame(block);
}

/// False while the source or the deform layer gives no surface.
bool RockNode::rereadGeometry(MDataBlock& block, bool rebuilds)
{
    rock.surfaces = surfaces.read(thisMObject(), block, rebuilds);
    return rock.surfaces.isComplete();
}

void RockNode::rebuild(MDataBlock& block)
{
    rockMesh = std::make_unique<RockMesh>(block.outputValue(OutMesh));
    rock.mesh = rockMesh.get();

    const RockSettingsReader reader(block, thisMObject());
    reader.readRebuildSettings(rock.settings);
    reader.readFrameSettings(rock.settings, rock.layers());
    rock.settings.rigidBody.producerId = rigidBodyId;
    block.outputValue(RBID).set(rigidBodyId);

    rock.setup();
    gate.markRebuilt();
}

void RockNode::stepFrame(MDataBlock& block)
{
    rock.currentTransform = MTransformationMatrix(rock.surfaces.deform->geometryMatrix);
    rock.damageMatrix = Inputs(block).matrix(DamageMatrix);
    BakeData& bake = BakeData::onOutput(block.outputValue(BakeInfo));
    rock.update(DebrisData::onOutput(block.outputValue(NewDebris)), bake);

    rockMesh->readHandle(block.outputValue(OutMesh));
    const MObject mesh = rockMesh->polygonCount > 0 ? rockMesh->create() : MFnMeshData().create();
    rock.assignOutputUVs(mesh);
    rockMesh->handle.set(mesh);
    bake.meshValid = true;

    rock.beginFrame();
}

/// What a slab without pieces publishes.
void RockNode::writeEmptyOutputs(MDataBlock& block)
{
    rockMesh = std::make_unique<RockMesh>(block.outputValue(OutMesh));
    rock.mesh = rockMesh.get();
    rockMesh->handle.set(MFnMeshData().create());
    DebrisData::onOutput(block.outputValue(NewDebris)).clear();
    BakeData& bake = BakeData::onOutput(block.outputValue(BakeInfo));
    for (MIntArray* array : {&bake.meshFaceInts, &bake.meshFaceFlags, &bake.meshFaceKinds})
        array->clear();
    bake.meshPoints.clear();
    bake.meshVectors.clear();
    bake.meshValid = true;
}
