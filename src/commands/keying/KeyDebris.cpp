/*
 * Bakes recorded debris into keyframed meshes. The emitters are found from the selection, and for
 * each one the take is read in full, its pieces are rebuilt by DebrisModels, and every piece then
 * gets visibility and pose curves. The order of pieces in the block ties these steps together,
 * since the same index picks a piece and its transform. The last used set member is carried from
 * emitter to emitter so that shading connections do not collide.
 */
#include "commands/blast/VoDevudHook.h"
#include "commands/keying/DebrisModels.h"
#include "commands/keying/RecordedTake.h"
#include "commands/kit/Search.h"
#include "core/finish/MeshFinish.h"
#include "core/math/Conversions.h"
#include "core/node/Console.h"
#include "core/node/Playback.h"
#include "core/node/TypeIds.h"
#include "debris/DebrisBlock.h"
#include "record/file/RecordBlock.h"

#include <algorithm>

namespace {

/// Downstream of each selected node, and downstream of the Slab or Sweep that lies upstream of it.
SceneNodes emittersBehindSelection()
{
    SceneNodes emitters;
    // Always returns false, so a search does not end at an emitter but goes on to gather the rest.
    // An emitter reached by several routes is kept once.
    const NodeTest collect = [&](const SceneNode& node) {
        if (node.is(TypeIds::debrisEmit) && std::ranges::find(emitters, node) == emitters.end())
            emitters.push_back(node);
        return false;
    };
    const NodeTest isProducer = [](const SceneNode& node) { return node.is(TypeIds::slab) || node.is(TypeIds::sweep); };

    for (const SceneNode& selected : selectedNodes()) {
        if (selected.is(TypeIds::debrisEmit)) {
            collect(selected);
            continue;
        }
        const SceneNode mesh = selected.firstChild(MFn::kMesh);
        const SceneNode root = mesh ? mesh : selected;
        findDownstream(root, breadthFirst, collect, isProducer);
        // Emitters met on the way up are collected as well. The search ends at the first producer,
        // and everything it feeds is then searched from there.
        if (const SceneNode producer = findUpstream(
                root, breadthFirst, [&](const SceneNode& node) { return collect(node) || isProducer(node); }))
            findDownstream(producer, breadthFirst, collect, isProducer);
    }
    return emitters;
}

SceneNode shadingEngineBehind(const MPlug& meshOutput)
{
    const SceneNode shape = firstDestination(meshOutput);
    return shape ? findDownstream(shape, depthFirst, [](const SceneNode& node) { return node.is(MFn::kShadingEngine); })
                 : SceneNode();
}

/// One for each class of sub-mesh, or one for the whole pieces.
SceneNodes shadingEnginesOf(const SceneNode& emitter, bool hasSubMeshes)
{
    // A whole piece has class 0, so a list of one engine is enough.
    if (!hasSubMeshes)
        return {shadingEngineBehind(emitter("OutMesh", 0))};
    // The position in the list is the face class, so an unconnected output leaves a null in its
    // place rather than shifting the later ones.
    SceneNodes engines(FinishAttributes::faceKindCount);
    for (unsigned faceClass = 0; faceClass < engines.size(); ++faceClass) {
        if (const MPlug output = emitter("OutSubMesh", faceClass); output.isConnected()) {
            engines[faceClass] = shadingEngineBehind(output);
            printMessage("SubShader", faceClass, ": ", engines[faceClass].name(), "\n");
        }
    }
    return engines;
}

/// All of a take is read before anything is made, so that one that is damaged anywhere leaves no trace.
struct DebrisTake {
    bool read(const RecordedTake& take)
    {
        const auto readBody = [&](RecordReader& in) {
            block.read(in);
            // The number of frames read so far is also the index of the next offset, and each
            // frame gets its own reader at that offset.
            while (in.ok() && frames.size() < block.frameOffsets.size()) {
                RecordReader frameIn(*take.file(), block.frameOffsets[frames.size()]);
                frames.push_back(readFrameRecord(frameIn));
                // Passes a failure in the frame on to the main reader, which ends the loop and
                // fails the block.
                in.require(frameIn.ok());
            }
        };
        return readRecordBlock(*take.file(), BlockKind::Debris, take.link.fileId, take.link.index,
                               BlockComplaints{take.nodeName, "", "", ""}, readBody);
    }

    DebrisBlock block;
    std::vector<PiecePoses> frames;
};

/// One piece at a time: going frame by frame through thousands of curves would miss the cache at every key.
void keyPiece(Network& network, const RecordedTake& take, const DebrisTake& debris, unsigned entry,
              const SceneNode& transform)
{
    MObject curve = addCurve(network, "animCurveTU", transform.name(), transform, "visibility");
    MFnAnimCurve visibility(curve);
    PoseCurves pose(network, "animCurveTU", transform.name(), transform);
    // Carries out the queued creation and wiring of the curves before any keys are set on them.
    network.wires.doIt();

    const DebrisEmitPiece& piece = debris.block.pieces[entry];
    const int id = piece.id;
    const double release = inSceneUnit(take.start) + piece.releaseFrame;
    MEulerRotation rotation;
    for (unsigned frame = 0; frame < debris.frames.size(); ++frame) {
        const PiecePoses& poses = debris.frames[frame];
        // A piece has a pose only from its release on. With a start of 10 and a release frame of
        // 5, release is 15: frame 4 is at 14 and not yet loose, frame 5 is. The check that the id
        // exists comes before the arrays are indexed with it.
        const bool isLoose = !(release > inSceneUnit(take.start) + frame) && poses.has(id);
        // Keyed on every frame, so the piece is hidden until its release and whenever its state
        // says so.
        visibility.addKeyframe(take.timeOf(frame), isLoose && poses.stateIntegers[id] != PiecePoses::hidden);
        if (!isLoose)
            continue;
        const MEulerRotation recorded(toDouble(poses.rotations[id]));
        // Chooses the equivalent angles nearest to the previous key, so that the curves do not
        // spin back. After 179 degrees, a recorded -179 becomes 181. Frames without a pose leave
        // the last rotation as the one to compare with.
        rotation = toDouble(toFloat(recorded.closestSolution(rotation).asVector()));
        // Pose keys are shifted against the visibility keys unless the stretch is 1: a stretch of
        // 0.5 moves them by 1, and a stretch of 2 by -0.5.
        pose.addKeys(take.timeOf(frame) + (1 / take.stretch - 1), inUiUnits(toDouble(poses.positions[id])), rotation);
    }
}

} // namespace

void VoDevudHook::keyDebris()
{
    const SceneNodes emitters = emittersBehindSelection();
    if (emitters.empty())
        return reportNothingSelected("a debris emitter, its layer or one of its meshes");

    bool allSkipped = true;
    unsigned lastSetMember = 0;
    for (const SceneNode& emitter : emitters)
        allSkipped &= keyEmitter(emitter, lastSetMember) == Keying::Skipped;
    m_network.commit();
    if (allSkipped)
        fail("no debris could be keyed; it needs a finished recording that is playing");
}

VoDevudHook::Keying VoDevudHook::keyEmitter(const SceneNode& emitter, unsigned& lastSetMember)
{
    const RecordedTake take(emitter);
    if (!take.file() || !emitter["RecordIndex"].isConnected())
        return Keying::Skipped;
    // Element 0 decides whether pieces are split by face class or kept whole.
    const bool hasSubMeshes = emitter("OutSubMesh", 0).isConnected();
    const SceneNodes shadingEngines = shadingEnginesOf(emitter, hasSubMeshes);
    const SceneNode parent = emitter.parent();
    if (!parent.is(MFn::kTransform))
        return Keying::Skipped;
    printMessage("Parent: ", parent.name(), "\n");

    DebrisTake debris;
    if (!checkTake(take, debris.read(take)))
        return Keying::Refused;

    const auto subMeshCount = hasSubMeshes ? connectedElements(emitter["OutSubMesh"]).size() : 0;
    DebrisModels models(m_network, parent, static_cast<unsigned>(subMeshCount));
    // Filled in the order of the block's pieces, because keyPiece uses one index for both.
    SceneNodes transforms;
    for (const DebrisEmitPiece& piece : debris.block.pieces)
        transforms.push_back(models.add(piece));
    models.finish(shadingEngines, lastSetMember);
    for (unsigned piece = 0; piece < transforms.size(); ++piece)
        keyPiece(m_network, take, debris, piece, transforms[piece]);
    return Keying::Done;
}
