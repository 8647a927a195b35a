/*
 * Runs one evaluation of the node for whichever output is asked for first. `compute` decides
 * whether a request starts one, `evaluate` passes the choice between live use and a take to
 * `m_take`, and that works through the overrides here. Live poses from the bake data and poses
 * loaded from a take both end up in `m_state`, from which `buildMeshOutputs` makes the meshes.
 * Those overrides use `m_state` untested, so `compute` must have created it first.
 */
#include "debris/DebrisEmit.h"

#include "core/node/ArrayElements.h"
#include "core/node/Inputs.h"
#include "core/node/Playback.h"
#include "exchange/DebrisSolverData.h"

#include <maya/MArrayDataHandle.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MPlug.h>

#include <algorithm>

namespace {

void blendTowards(MFloatVector& value, const MFloatVector& target, double weight)
{
    // Goes the weight's share of the way: from 10 towards 14 with a weight of 0.25 gives 11.
    value += (target - value) * static_cast<float>(weight);
}

} // namespace

// A plug compared with an attribute matches whatever its element, so a request for any element of
// `OutMesh` counts.
bool DebrisEmit::startsEvaluation(const MPlug& plug)
{
    return plug == mOutput || plug == OutMesh || plug == RefMesh || plug == finishing.OutSubMesh ||
           plug == finishing.RefSubMesh || plug == finishing.OutFaceArray;
}

MStatus DebrisEmit::compute(const MPlug& plug, MDataBlock& block)
{
    const Inputs in(block);
    const bool isActive = in.shortInteger(ActiveFlag) != 0;
    if (!isActive && !m_state) {
        m_emission.emitNothing(thisMObject(), block);
    } else if (const double time = inSceneUnit(in.time(mCurrentTime));
               startsEvaluation(plug) && !(plug == mOutput && time == m_emissionTime)) {
        // Noted for mesh requests too, since each evaluation also settles the particles. If a mesh
        // is pulled at time 12, a later request for `mOutput` at 12 only marks the plug clean, and
        // nothing is emitted twice.
        m_emissionTime = time;
        if (isActive && !m_state) {
            m_state.emplace();
            m_take = {};
        } else if (!isActive) {
            // The dot destroys the state and all it holds, whereas `m_state->reset()` elsewhere
            // calls the state's own method and keeps the object.
            m_state.reset();
        }
        if (!isActive || !evaluate(block, time))
            m_emission.emitNothing(thisMObject(), block);
        if (m_state)
            m_state->releaseGroupMeshes();

        // One evaluation serves all these outputs, so they are marked clean together; otherwise
        // the next one pulled would evaluate, and perhaps record, again.
        for (const MObject& meshes : {OutMesh, RefMesh, finishing.OutSubMesh, finishing.RefSubMesh})
            block.outputArrayValue(meshes).setAllClean();
        block.setClean(finishing.OutFaceArray);
    }
    block.setClean(plug);
    return MS::kSuccess;
}

bool DebrisEmit::evaluate(MDataBlock& block, double time)
{
    const RecordLink link = RecordLink::read(block, thisMObject(), RecordInfo, RecordIndex);
    const PlaybackClock clock(block, playback, time / playbackStep());
    const TakeState::Shown shown = m_take.evaluate(*this, block, link, time, clock);
    if (shown == TakeState::Shown::Nothing)
        return false;
    buildGroupSubMeshes(block);
    if (shown != TakeState::Shown::Take)
        return false;
    m_emission.emitAll(thisMObject(), block, *m_state, clock.positionAt(time));
    return true;
}

void DebrisEmit::writeTakeBlock(RecordFile& file, const RecordLink& link)
{
    int slot = link.index;
    m_state->writeBlock(file, slot, nodeName());
}

/// The pieces start over with a take, and at the animation start as the bake data does. Pieces taken from a take are
/// not the bake data's, so live use after playing starts from none too.
void DebrisEmit::runLive(MDataBlock& block, const RecordLink& link, double time, const LiveStart& start)
{
    if (start.startsTake || start.leavesPlaying || start.atAnimationStart)
        m_state->reset();

    buildLive(block, time);
    if (RecordFile* take = link.fileForFrames())
        m_state->recordFrame(*take, link.fileId);
}

void DebrisEmit::buildLive(MDataBlock& block, double time)
{
    const Inputs in(block);
    BakeData* bake = MPlug(thisMObject(), BakeInfo).isConnected() ? in.data<BakeData>(BakeInfo) : nullptr;
    if (!bake) {
        m_state->poses = {};
        return;
    }
    // This writes into the bake data itself, so it must come before the pieces are taken from it.
    if (MPlug(thisMObject(), DebrisSolverInfo).isConnected())
        takeSolverPoses(in, *bake);
    if (!m_state->isContinuedBy(*bake))
        m_state->reset();

    const MMatrix worldToLocal = in.matrix(DebrisMatrix).inverse();
    // Scales the time limit below to playback steps. With a step of 0.5 and a time of 5, an
    // animation start of -10 gives (5 + 10) / 0.5 = 30, while a start of 1 gives 5 / 0.5 = 10.
    const double step = playbackStep();
    m_state->addPiecesFromBake(*bake, worldToLocal, step);
    m_state->toLocalSpace(worldToLocal);
    // Release frames count from the start time, so a negative one would keep new pieces out of sight.
    buildMeshOutputs(block, (time - std::min(animationStartTime(), 0.0)) / step);
}

void DebrisEmit::takeSolverPoses(const Inputs& in, BakeData& bake)
{
    const DebrisSolverData* solved = in.data<DebrisSolverData>(DebrisSolverInfo);
    for (unsigned i = 0; solved && i < solved->solverFlags.length(); ++i) {
        // A negative index turns into a huge unsigned one, which the bounds test then rejects.
        const auto piece = static_cast<unsigned>(solved->pieceIndices[i]);
        if (solved->hasSolverPose(i) && piece < bake.piecePositions.length()) {
            bake.piecePositions[piece] = solved->positions[i];
            bake.pieceRotations[piece] = solved->rotations[i];
        }
    }
}

bool DebrisEmit::readTakeBlock(RecordFile& file, const RecordLink& link)
{
    m_state->reset();
    return m_state->readBlock(file, link.fileId, link.index, nodeName());
}

bool DebrisEmit::showFrame(MDataBlock& block, RecordFile& file, int frame)
{
    if (!m_state->loadFrame(file, frame, nodeName()))
        return false;
    buildMeshOutputs(block, frame);
    return true;
}

bool DebrisEmit::showBlend(MDataBlock& block, RecordFile& file, const PlaybackClock& clock)
{
    // The neighbour is loaded first and its poses copied, because the second load replaces them.
    // That leaves the state on the base frame, whose poses are then blended in place.
    const auto [base, neighbourFrame, weight] = clock.blend(m_state->frameCount());
    if (!m_state->loadFrame(file, neighbourFrame, nodeName()))
        return false;
    const PiecePoses neighbour = m_state->poses;
    if (!m_state->loadFrame(file, base, nodeName()))
        return false;

    // A piece that the neighbouring frame does not have yet comes from where it lay in the wall.
    const bool blursRelease = Inputs(block).flag(BlurDetachFrameFlag);
    PiecePoses& poses = m_state->poses;
    for (unsigned i = 0; i < poses.count(); ++i) {
        if (i < neighbour.count()) {
            blendTowards(poses.positions[i], neighbour.positions[i], weight);
            blendTowards(poses.rotations[i], neighbour.rotations[i], weight);
        } else if (blursRelease && i < m_pivots.length()) {
            // Only the position is blended, and the piece keeps the base frame's rotation.
            blendTowards(poses.positions[i], m_pivots[i], weight);
        }
    }
    // The limit is the base frame, not the blended time, so blending moves pieces but releases
    // none early.
    buildMeshOutputs(block, base);
    return true;
}

/// Element e of either array shows group e. One beyond the groups gets an empty mesh.
void DebrisEmit::buildMeshOutputs(MDataBlock& block, double timeLimit)
{
    const MeshFinish finish = MeshFinish::read(thisMObject(), block, finishing);
    m_state->buildGroupMeshes(timeLimit, finish.controlsNormals);
    DebrisEmitGroup noGroup;
    const auto groupOf = [&](unsigned element) -> DebrisEmitGroup& {
        return element < DebrisEmitState::groupCount ? m_state->groups[element] : noGroup;
    };

    const bool isPlayed = m_take.use() == TakeState::Use::Playing;
    bool isFirst = true;
    for (const auto& [element, output] : outputElements(block, OutMesh)) {
        DebrisEmitGroup& group = groupOf(element);
        const MObject mesh = group.writeMesh(output, finish, isPlayed && &group != &noGroup);
        if (std::exchange(isFirst, false))
            outputComponents(block, finishing, mesh, group);
    }
    // Needs a loop of its own after the main meshes: `writeRefMesh` drops the placed points to
    // make room for the rest points, and relies on `writeMesh` having settled whether the group
    // uses a placeholder.
    for (const auto& [element, output] : outputElements(block, RefMesh))
        groupOf(element).writeRefMesh(output, finish);
}

/// Cutting the first group's mesh takes its rest points as well, which are made only for a mesh that is cut.
void DebrisEmit::buildGroupSubMeshes(MDataBlock& block)
{
    DebrisEmitGroup& first = m_state->groups[0];
    // Without a cut the group is passed as it stands. With one, `wholeMesh` also places the points
    // again if writing the reference mesh has dropped them.
    const bool isCut =
        Inputs(block).flag(finishing.SubMeshFlag) && !outputElements(block, finishing.OutSubMesh).empty();
    buildSubMeshes(block, finishing, isCut ? first.wholeMesh() : first);
}

MString DebrisEmit::nodeName() const
{
    return MFnDependencyNode(thisMObject()).name();
}
