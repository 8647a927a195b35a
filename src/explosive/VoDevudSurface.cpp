/*
 * Runs the explosives on `Clip` over the source surface and writes the deformed layers to
 * `Target`. Each compute either rebuilds, which reads the source and the settings afresh and
 * forgets the preserved offsets, or only reads the source again. It then takes the deformer
 * through one frame, turns the displaced CVs into surfaces and, on demand, samples the deform
 * layer for `DeformInfo` and the TIFF. The deformer carries its preserved offsets from one compute
 * to the next, so the result can depend on the frames evaluated before.
 */
#include "explosive/VoDevudSurface.h"

#include "core/geometry/SurfaceOutput.h"
#include "core/math/Conversions.h"
#include "core/node/ArrayElements.h"
#include "core/node/AttributeTable.h"
#include "core/node/Connections.h"
#include "core/node/Inputs.h"
#include "core/node/Playback.h"

#include <maya/MArrayDataBuilder.h>
#include <maya/MArrayDataHandle.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MPlug.h>

MStatus VoDevudSurface::initialize()
{
    AttributeTable table("VoDevudSurface");
    table.data(Clip, "Clip", "clp", TypeIds::explosiveData).array().notStorable().deleteOnDisconnect();
    table.data(Source, "Source", "src", MFnData::kNurbsSurface).notStorable().errorName("SourceCG");
    table.data(Target, "Target", "trg", MFnData::kNurbsSurface)
        .array()
        .usesBuilder()
        .notStorable()
        .errorName("TargetCG");
    table.time(InTime, "InTime", "tim").errorName("inputTime");
    // These four flags are read in `rebuild` alone and are not declared to affect an output, so a
    // change takes hold with the next rebuild.
    table.flag(PreserveDeformFlag, "PreserveDeformFlag", "prdf", false).tag("addAttribute_pdf");
    table.flag(PreservePressureFlag, "PreservePressureFlag", "prpf", false).tag("addAttribute_ppf");
    table.flag(PreserveCracksFlag, "PreserveCracksFlag", "prcf", false).tag("addAttribute_pcf");
    table.flag(PreserveSecondaryFlag, "PreserveSecondaryFlag", "prsf", false).tag("addAttribute_psf");

    table.integer(SampleDataSizeU, "SampleDataSizeU", "sdsu", 100).min(1).softMax(250);
    table.integer(SampleDataSizeV, "SampleDataSizeV", "sdsv", 100).min(1).softMax(250);
    DeformInfo.declareGrid(table, "", {"ssu", "ssv", "stu", "stv", "smax"});
    // The last child is an integer on this node, and `DeformInfo.write` does not set it.
    table.integer(DeformInfo.samples, "SampleDataPtr", "sdp", 0).hidden().notReadable();
    table.compound(DeformInfo, "DeformInfo", "dfi", DeformInfo.children()).notWritable();
    table.flag(DeformDataFlag, "DeformDataFlag", "ddf", false);
    table.text(DeformDataPath, "DeformDataPath", "ddp");
    table.number(MaxDeform, "MaxDeform", "mxd", 0).notWritable();

    table.affects({InTime}, {Target});
    table.affects({SampleDataSizeU, SampleDataSizeV, InTime}, {DeformInfo}, nullptr);
    table.affects({Source, Clip}, {Target}, "VoDevudSurface - attributeAffects");
    table.affects({Clip}, {DeformInfo}, "VoDevudSurface - attributeAffects");
    return table.status();
}

MStatus VoDevudSurface::compute(const MPlug& plug, MDataBlock& block)
{
    const Inputs in(block);
    const MTime time = in.time(InTime);
    if (m_gate.evaluate(time) == Evaluation::Rebuild)
        rebuild(block);
    else
        updateFrame(block);

    if (m_source) {
        applyClips(block, time);
        const MObject deformed = writeLayers(block)[DeformLayer];
        // The samples are taken when `DeformInfo` itself is asked for, or on each compute while
        // `DeformDataFlag` is set. `deformed` is null when the deform layer had no connection at
        // the last rebuild.
        if ((plug == DeformInfo || in.flag(DeformDataFlag)) && !deformed.isNull())
            writeDeformInfo(block, deformed, time);
    }
    // One compute writes the active layers together. Marking the whole array clean keeps a request
    // for another layer from running the same frame again.
    block.outputArrayValue(Target).setAllClean();
    block.setClean(plug);
    return MS::kSuccess;
}

void VoDevudSurface::rebuild(MDataBlock& block)
{
    // The old source goes first, so that without a connection `compute` finds none and skips the
    // deformation. The early return also passes by `markRebuilt`, which leaves the rebuild
    // pending.
    m_source.reset();
    if (!MPlug(thisMObject(), Source).isConnected())
        return;

    const Inputs in(block);
    m_source.emplace(in.handle(Source));
    for (unsigned layer = 0; layer < DevudLayerCount; ++layer)
        m_layerActive[layer] = isElementConnected(thisMObject(), Target, layer);
    // The flags are matched to the layers by position: secondary comes before cracks here, unlike
    // in the declarations of the attributes.
    m_deformer.restart({in.flag(PreserveDeformFlag), in.flag(PreservePressureFlag), in.flag(PreserveSecondaryFlag),
                        in.flag(PreserveCracksFlag)});
    m_sampler.restart();
    m_gate.markRebuilt();
}

void VoDevudSurface::updateFrame(MDataBlock& block)
{
    if (m_source)
        m_source->read(block.inputValue(Source));
}

void VoDevudSurface::applyClips(MDataBlock& block, const MTime& time)
{
    m_deformer.beginFrame(*m_source);
    // One evaluator serves all clips in turn, so each explosive has to be applied before the next
    // is loaded.
    for (const auto& [index, clip] : inputElements(block, Clip))
        if (isElementConnected(thisMObject(), Clip, index) && loadExplosive(clip, time))
            m_deformer.applyExplosive(m_evaluator);
    m_deformer.endFrame();
}

bool VoDevudSurface::loadExplosive(const MDataHandle& clip, const MTime& time)
{
    const VoExplosiveData* explosive = pluginData<VoExplosiveData>(clip);
    if (!explosive || !m_evaluator.load(*explosive))
        return false;
    m_evaluator.prepare(time);
    return true;
}

/// Gives the surfaces written; null for a layer that is not active or could not be made.
PerLayer<MObject> VoDevudSurface::writeLayers(MDataBlock& block)
{
    // The deformer gives its CVs in world space, and the surfaces written are in the object space
    // of the source.
    const MMatrix worldToObject = m_source->geometryMatrix.inverse();
    MArrayDataHandle array = block.outputArrayValue(Target);
    MArrayDataBuilder targets = array.builder();
    PerLayer<MObject> surfaces;
    for (const DevudLayer layer : {DeformLayer, PressureLayer, SecondaryLayer, CracksLayer}) {
        if (!m_layerActive[layer])
            continue;
        SurfaceOutput target(targets.addElement(layer));
        target.copyTopology(*m_source);
        target.cvs = m_deformer.displacedCVs(layer);
        target.transformCVs(worldToObject);
        surfaces[layer] = target.create(m_source->object);
    }
    array.set(targets);
    return surfaces;
}

void VoDevudSurface::writeDeformInfo(MDataBlock& block, const MObject& deformed, const MTime& time)
{
    const Inputs in(block);
    // This has to come first: the export and `maxDeform` are handed no samples and go by what the
    // sampler holds from here.
    const SampleGrid grid = m_sampler.sampleDeformation(m_source->object, deformed, in.integer(SampleDataSizeU),
                                                        in.integer(SampleDataSizeV));
    // The time is cut to a whole frame, so 12.2 and 12.7 both export as 12.
    m_sampler.exportTiff(truncateToInt(inSceneUnit(time)), MFnDependencyNode(thisMObject()).name(),
                         in.text(DeformDataPath));
    DeformInfo.write(block.outputValue(DeformInfo), grid);
    block.outputValue(MaxDeform).set(m_sampler.maxDeform());
}
