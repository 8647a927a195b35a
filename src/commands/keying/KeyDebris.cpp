#include "commands/blast/VoDevudHook.h"
#include "commands/keying/DebrisModels.h"
#include "commands/keying/PoseCurves.h"
#include "commands/keying/RecordedTake.h"
#include "commands/kit/Search.h"
#include "core/finish/FinishAttributes.h"
#include "core/math/Conversions.h"
#include "core/node/Console.h"
#include "core/node/TypeIds.h"
#include "debris/DebrisBlock.h"
#include "debris/TakePiece.h"
#include "record/file/RecordBlock.h"

#include <maya/MDistance.h>

#include <algorithm>
#include <deque>

namespace {

/// Downstream of each selected node, and downstream of the Slab or Sweep that lies upstream of it.
SceneNodes emittersBehindSelection()
{
    SceneNodes emitters;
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
    if (!hasSubMeshes)
        return {shadingEngineBehind(emitter("OutMesh", 0))};
    SceneNodes engines(FinishAttributes::faceKindCount);
    for (unsigned faceClass = 0; faceClass < engines.size(); ++faceClass) {
        if (const MPlug output = emitter("OutSubMesh", faceClass); output.isConnected()) {
            engines[faceClass] = shadingEngineBehind(output);
            printMessage("SubShader", faceClass, ": ", engines[faceClass].name(), "\n");
        }
    }
    return engines;
}

/// Looks at every frame too, so that nothing is made for a take that is damaged anywhere.
bool readWholeTake(const RecordedTake& take, DebrisBlock& block)
{
    return readRecordBlock(*take.file(), BlockKind::Debris, take.link.fileId, take.link.index,
                           BlockComplaints{take.nodeName, "", "", ""}, [&](RecordReader& in) {
                               block.read(in);
                               for (std::size_t frame = 0; in.ok() && frame < block.frameOffsets.size(); ++frame) {
                                   RecordReader frameIn(*take.file(), block.frameOffsets[frame]);
                                   readFrameRecord(frameIn);
                                   in.require(frameIn.ok());
                               }
                           });
}

/// The curves of one piece, which take its keys frame after frame.
class PieceTrack {
public:
    PieceTrack(Network& network, const SceneNode& transform, int id, double releaseFrame)
        : m_id(id), m_releaseFrame(releaseFrame),
          m_visibility(addCurve(network, "animCurveTU", transform.name(), transform, "visibility")),
          m_pose(network, "animCurveTU", transform.name(), transform)
    {
    }

    void addKeys(const RecordedTake& take, unsigned frame, const PiecePoses& poses)
    {
        const bool isLoose = !(take.start.value() + m_releaseFrame > take.start.value() + frame) && poses.has(m_id);
        m_visibility.addKeyframe(take.timeOf(frame), isLoose && poses.stateIntegers[m_id] != PiecePoses::hidden);
        if (!isLoose)
            return;

        const MEulerRotation recorded(toDouble(poses.rotations[m_id]));
        m_rotation = toDouble(toFloat(recorded.closestSolution(m_rotation).asVector()));
        MVector position = toDouble(poses.positions[m_id]);
        for (unsigned axis = 0; axis < 3; ++axis)
            position[axis] = MDistance::internalToUI(position[axis]);
        m_pose.addKeys(take.timeOf(frame) + (1 / take.stretch - 1), position, m_rotation);
    }

private:
    int m_id = 0;
    double m_releaseFrame = 0;
    MFnAnimCurve m_visibility;
    PoseCurves m_pose;
    MEulerRotation m_rotation; ///< of the last key, which the next stays close to
};

void keyPieces(Network& network, const RecordedTake& take, const DebrisBlock& block, const SceneNodes& transforms)
{
    std::deque<PieceTrack> tracks;
    for (unsigned i = 0; i < transforms.size(); ++i)
        tracks.emplace_back(network, transforms[i], block.pieces.pieceIds[i], block.pieces.pieceTimes[i]);
    network.wires.doIt();

    for (unsigned frame = 0; frame < block.frameOffsets.size(); ++frame) {
        RecordReader in(*take.file(), block.frameOffsets[frame]);
        const PiecePoses poses = readFrameRecord(in);
        for (PieceTrack& track : tracks)
            track.addKeys(take, frame, poses);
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
    const bool hasSubMeshes = emitter("OutSubMesh", 0).isConnected();
    const SceneNodes shadingEngines = shadingEnginesOf(emitter, hasSubMeshes);
    const SceneNode parent = emitter.parent();
    if (!parent.is(MFn::kTransform))
        return Keying::Skipped;
    printMessage("Parent: ", parent.name(), "\n");

    DebrisBlock block;
    if (!checkTake(take, readWholeTake(take, block)))
        return Keying::Refused;

    const auto subMeshCount = hasSubMeshes ? connectedElements(emitter["OutSubMesh"]).size() : 0;
    DebrisModels models(m_network, parent, static_cast<unsigned>(subMeshCount));
    SceneNodes transforms;
    PieceCursor cursor;
    for (int piece = 0; piece < block.pieces.pieceCount; ++piece)
        transforms.push_back(models.add(takePiece(block.pieces, piece, cursor)));
    models.finish(shadingEngines, lastSetMember);
    keyPieces(m_network, take, block, transforms);
    return Keying::Done;
}
