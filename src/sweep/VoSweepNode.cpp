/*
 * Runs one sweep inside the dependency graph: the gate decides whether an evaluation rebuilds the
 * sweep, steps it or leaves it alone, and the outputs are written only after a rebuild or step
 * that succeeds. A rebuild binds the geometry, reads the build settings and starts the sweep anew,
 * while a step reads just the frame settings and moves the existing one. In both, the settings and
 * the linked models must be in place before the sweep moves. Whatever the outcome, the outputs are
 * marked clean at the end.
 */
#include "sweep/VoSweepNode.h"

#include "core/node/Connections.h"
#include "core/node/Inputs.h"
#include "core/node/Playback.h"
#include "core/node/TypeIds.h"
#include "exchange/BakeData.h"
#include "exchange/DebrisData.h"
#include "sweep/mesh/SweepCuts.h"
#include "sweep/node/SweepSettingsReader.h"

#include <maya/MDataHandle.h>
#include <maya/MFnIntArrayData.h>
#include <maya/MIntArray.h>
#include <maya/MVectorArray.h>

const MTypeId VoSweepNode::id = TypeIds::sweep;

MStatus VoSweepNode::compute(const MPlug& plug, MDataBlock& block)
{
    ensureRecoilFader();

    // Emptied even when nothing else happens, or the debris solver would emit the last pieces over and over.
    DebrisData& debris = DebrisData::onOutput(block.outputValue(NewDebris));
    debris.clear();

    const Inputs in(block);
    const Evaluation evaluation = m_gate.evaluate(in.time(Time), {.blocked = in.flag(BlockFlag)});
    // At most one of rebuild() and advance() runs. If neither does, or the one that runs returns
    // false, the debris stays empty and the mesh and curve are not written.
    if (evaluation == Evaluation::Rebuild ? rebuild(block) : evaluation == Evaluation::Step && advance(block))
        writeOutputs(block, debris);
    return cleanOutputs(plug, block);
}

void VoSweepNode::ensureRecoilFader()
{
    // The default fader falls in a straight line from 1 to 0, passing 0.5 halfway.
    RecoilFader.ensureKeys(thisMObject(),
                           {{0, 0.0f, 1.0f, RampInterpolation::Linear}, {1, 1.0f, 0.0f, RampInterpolation::Linear}});
}

bool VoSweepNode::rebuild(MDataBlock& block)
{
    // Set ahead of the binding, so the id is available even when the geometry cannot be bound.
    block.outputValue(RBID).set(m_rigidBodyId);
    block.outputValue(OutTranslation).set(0.0, 0.0, 0.0);
    if (const MString name = connectedNodeName(thisMObject(), RecoilGraph); name.length() > 0)
        m_recoilGraphName = name;

    if (!m_geometry.bind(thisMObject(), block)) {
        // The next evaluation has to try again, and the bake is emptied so that it does not keep
        // showing an earlier sweep.
        m_gate.requestRebuild();
        BakeData::onOutput(block.outputValue(BakeInfo)).clear();
        return false;
    }
    m_gate.markRebuilt();

    const Inputs in(block);
    m_sweep.settings.build = SweepSettingsReader(block).buildSettings(m_rigidBodyId);
    copyFrameAttributes(block);
    // start() works on the linked models and the settings read above, so it has to follow them.
    m_sweep.link(m_geometry.models(), in.matrix(DamageMatrix));
    m_sweep.start(in.time(Time));
    // Has to wait for start(), since the cut positions depend on the section count.
    if (m_sweep.settings.build.cuts.option == SweepCutsOption::TriCut)
        showTriCuts(block);
    return true;
}

bool VoSweepNode::advance(MDataBlock& block)
{
    // The faces were laid at the cut, and cannot follow a profile that has since been opened or closed.
    if (!m_geometry.refreshInputs(thisMObject(), block) || !m_sweep.cutProfile().fits(*m_geometry.models().profile))
        return false;

    const Inputs in(block);
    copyFrameAttributes(block);
    m_sweep.link(m_geometry.models(), in.matrix(DamageMatrix));
    m_sweep.step(in.time(Time));
    return true;
}

void VoSweepNode::copyFrameAttributes(MDataBlock& block)
{
    m_sweep.settings.frame = SweepSettingsReader(block).frameSettings();

    // A reference, so that the setting itself is turned off when no curve name is known. Later
    // readers of useGraph then agree with the fader loaded below.
    bool& useGraph = m_sweep.settings.frame.recoil.useGraph;
    useGraph = useGraph && m_recoilGraphName.length() > 0;
    if (useGraph) {
        m_sweep.recoilFader.setAnimCurve(m_recoilGraphName);
    } else {
        const Inputs in(block);
        m_sweep.recoilFader.setRamp(RecoilFader.read(block), in.single(RecoilFaderInputBias),
                                    inSceneUnit(in.time(RecoilFaderTimeSpan)));
    }
}

/// Leaves the cuts in `ArrayCut`, from where the artist can take them on by hand.
void VoSweepNode::showTriCuts(MDataBlock& block)
{
    MIntArray positions;
    for (const int position : SweepCuts::triCutPositions(m_sweep.settings.build.cuts, m_sweep.sections().count()))
        positions.append(position);
    block.outputValue(ArrayCut).set(MFnIntArrayData().create(positions));
    // Marks the value just written as current, so that a later read takes it as it stands.
    block.setClean(MPlug(thisMObject(), ArrayCut));
}

void VoSweepNode::writeOutputs(MDataBlock& block, DebrisData& debris)
{
    // With the mesh off, no piece is released either, and the debris stays as empty as compute()
    // made it.
    if (m_sweep.settings.frame.meshEnabled) {
        // Gathers the remaining pieces in the builder, so it must come before createMesh().
        m_sweep.releaseDebris(debris);
        m_sweep.meshBuilder.handle = block.outputValue(OutMesh);
        m_sweep.meshBuilder.assignUVs(m_sweep.meshBuilder.createMesh());
    }
    showTextureScale();
    publishBake(block);

    Curve outputCurve(block.outputValue(OutCurve), true);
    m_sweep.shapeOutputCurve(outputCurve);
    outputCurve.create();

    // Comes last because it turns this frame into the past of the next one; the debris released
    // above still needed the previous past for its motion.
    m_sweep.endFrame();
}

/// Of each axis's length and step, one follows from the other; its attribute shows what it came to.
void VoSweepNode::showTextureScale()
{
    const auto show = [this](const SweepTextureAxis& axis, const MObject& length, const MObject& step) {
        MPlug(thisMObject(), axis.lengthFromStep ? length : step)
            .setValue(axis.lengthFromStep ? axis.length : axis.step);
    };
    show(m_sweep.settings.frame.texture.u, TexULength, TexUStep);
    show(m_sweep.settings.frame.texture.v, TexVLength, TexVStep);
}

void VoSweepNode::publishBake(MDataBlock& block)
{
    const SweepMeshBuilder& mesh = m_sweep.meshBuilder;
    BakeData& bake = BakeData::onOutput(block.outputValue(BakeInfo));
    // The arrays below are published even with the mesh off, when they hold whatever the builder
    // last gathered; this flag tells the two cases apart.
    bake.meshValid = m_sweep.settings.frame.meshEnabled;
    bake.sweepCountA = m_sweep.cutProfile().outline.pointCount;
    bake.sweepCountB = m_sweep.sections().count();
    bake.meshFaceInts = mesh.faceIds;
    bake.meshFaceFlags = mesh.faceExterior;
    bake.meshFaceKinds = mesh.faceValues;
    bake.meshPoints = mesh.refPoints;
    // One zero vector for each point, which keeps the two arrays equally long.
    bake.meshVectors = MVectorArray(mesh.refPoints.length(), MVector::zero);
}

/// All outputs come of one step, so none may ask for another.
MStatus VoSweepNode::cleanOutputs(const MPlug& requested, MDataBlock& block)
{
    for (const MObject& output : {OutCurve, OutMesh, OutTranslation, NewDebris, BakeInfo})
        block.setClean(MPlug(thisMObject(), output));

    // The requested plug may be one outside the list, such as RBID, so it is cleaned separately,
    // and its status is what compute() returns.
    const MStatus status = block.setClean(requested);
    if (!status)
        status.perror("Error in cleaning outputCurve plug: ");
    return status;
}
