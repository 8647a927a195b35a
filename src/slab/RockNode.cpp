#include "slab/RockNode.h"

#include "core/node/ArrayElements.h"
#include "core/node/Connections.h"
#include "core/node/Inputs.h"
#include "core/node/Playback.h"
#include "core/node/PluginBusy.h"
#include "core/node/TypeIds.h"
#include "exchange/BakeData.h"
#include "exchange/DebrisData.h"
#include "slab/node/RockSettingsReader.h"

#include <maya/MDataHandle.h>
#include <maya/MFnMeshData.h>
#include <maya/MTransformationMatrix.h>

#include <optional>

namespace {

/// Binds a model to the surface on a handle. Without a surface there is no model.
void bindSurface(std::unique_ptr<Surface>& model, std::optional<MDataHandle> handle)
{
    if (!handle || handle->asNurbsSurface().isNull())
        model.reset();
    else if (model)
        model->readHandle(*handle);
    else
        model = std::make_unique<Surface>(*handle, false);

    if (model && model->pointCount == 0)
        model.reset();
}

} // namespace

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
    m_rock.time = Inputs(block).time(Time);
    const double startTime = animationStartTime();
    if (m_rock.time.value() < startTime && !m_rebuildPending) {
        // A debris solver emits whatever it finds here, at every evaluation.
        DebrisData::onOutput(block.outputValue(NewDebris)).clear();
        return;
    }

    if (m_rock.time.value() == startTime || m_rebuildPending) {
        m_rebuildPending = true;
        for (unsigned index = 0; index < targetCount; ++index)
            m_targetConnected[index] = isElementConnected(thisMObject(), TargetCG, index);
    }
    if (!rereadGeometry(block)) {
        m_rebuildPending = true;
        writeEmptyOutputs(block);
        return;
    }

    if (m_rebuildPending)
        rebuild(block);
    else
        RockSettingsReader(block, thisMObject()).readFrameSettings(m_rock.settings, m_rock.layers());
    stepFrame(block);
}

/// False while the source or the deform layer gives no surface.
bool RockNode::rereadGeometry(MDataBlock& block)
{
    bindSurface(m_sourceModel, block.inputValue(SourceCG));
    m_rock.models[0] = m_sourceModel.get();
    for (unsigned index = 0; index < targetCount; ++index) {
        bindSurface(m_targetModels[index],
                    m_targetConnected[index] ? inputElement(block, TargetCG, index) : std::nullopt);
        m_rock.models[index + 1] = m_targetModels[index].get();
    }
    return m_sourceModel && m_targetModels[0];
}

void RockNode::rebuild(MDataBlock& block)
{
    m_rockMesh = std::make_unique<RockMesh>(block.outputValue(OutMesh));
    m_rock.mesh = m_rockMesh.get();

    const RockSettingsReader reader(block, thisMObject());
    reader.readRebuildSettings(m_rock.settings);
    reader.readFrameSettings(m_rock.settings, m_rock.layers());
    m_rock.settings.rigidBody.producerId = rigidBodyId;
    block.outputValue(RBID).set(rigidBodyId);

    m_rock.setup();
    m_rebuildPending = false;
}

void RockNode::stepFrame(MDataBlock& block)
{
    m_rock.currentTransform = MTransformationMatrix(m_targetModels[0]->geometryMatrix);
    m_rock.damageMatrix = Inputs(block).matrix(DamageMatrix);
    BakeData& bake = BakeData::onOutput(block.outputValue(BakeInfo));
    m_rock.update(DebrisData::onOutput(block.outputValue(NewDebris)), bake);

    m_rockMesh->readHandle(block.outputValue(OutMesh));
    const MObject mesh = m_rockMesh->polygonCount > 0 ? m_rockMesh->create() : MFnMeshData().create();
    m_rock.assignOutputUVs(mesh);
    m_rockMesh->handle.set(mesh);
    bake.meshValid = true;

    m_rock.beginFrame();
}

/// What a slab without pieces publishes.
void RockNode::writeEmptyOutputs(MDataBlock& block)
{
    m_rockMesh = std::make_unique<RockMesh>(block.outputValue(OutMesh));
    m_rock.mesh = m_rockMesh.get();
    m_rockMesh->handle.set(MFnMeshData().create());
    DebrisData::onOutput(block.outputValue(NewDebris)).clear();
    BakeData& bake = BakeData::onOutput(block.outputValue(BakeInfo));
    for (MIntArray* array : {&bake.meshFaceInts, &bake.meshFaceFlags, &bake.meshFaceKinds})
        array->clear();
    bake.meshPoints.clear();
    bake.meshVectors.clear();
    bake.meshValid = true;
}
