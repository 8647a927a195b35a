/*
 * Keeps the pieces and poses of one node's debris, filled either from live bake data or from a
 * take. Live, isContinuedBy tells whether the bake still extends the pieces held;
 * addPiecesFromBake then adds the new ones and replaces the world-space poses, which toLocalSpace
 * afterwards converts in place. From a take, readBlock brings the pieces and frame offsets, and
 * loadFrame the poses of one frame. Both ways add pieces through addPiece, which sorts them into
 * the groups that buildGroupMeshes turns into meshes.
 */
#include "debris/DebrisEmitState.h"

#include "core/math/Conversions.h"
#include "debris/DebrisBlock.h"
#include "record/file/RecordBlock.h"
#include "record/file/RecordReader.h"
#include "record/file/RecordWriter.h"

#include <maya/MEulerRotation.h>
#include <maya/MTransformationMatrix.h>

#include <algorithm>

namespace {

/// A piece of live bake data keeps its mesh where it is.
DebrisEmitPiece pieceOf(const BakeData& bake, unsigned entry)
{
    DebrisEmitPiece piece;
    piece.id = bake.pieceIds[entry];
    piece.debrisType = bake.pieceGroups[entry];
    piece.releaseFrame = bake.pieceTimes[entry];
    piece.pieceU = bake.pieceU[entry];
    piece.pieceV = bake.pieceV[entry];
    piece.pivot = bake.pieceVectors[entry];
    piece.mesh = bake.pieceMeshes[entry];
    return piece;
}

// One orientation has many sets of Euler angles; this picks the set nearest the reference. With a
// reference of 3.1 about x alone, a reported -3.1 becomes about 3.18 instead of a jump of almost a
// full turn.
MFloatVector closestAngles(const MEulerRotation& rotation, const MFloatVector& reference)
{
    return toFloat(rotation.closestSolution(MEulerRotation(toDouble(reference))).asVector());
}

/// How far a matrix has turned since it had those angles.
MMatrix turnSince(MTransformationMatrix matrix, const MVector& angles)
{
    // An XYZ rotation is inverted by its negated angles in reverse order, z first. The result is
    // therefore the identity while the matrix still has those angles.
    const double back[3] = {-angles.x, -angles.y, -angles.z};
    matrix.addRotation(back, MTransformationMatrix::kZYX, MSpace::kObject);
    return matrix.asRotateMatrix();
}

} // namespace

void DebrisEmitState::reset()
{
    for (DebrisEmitGroup& group : groups)
        group.clearPieces();
    poses = {};
    pieceIdBound = m_pieceCount = 0;
    loadedFileId = RecordData::noFileId;
    m_lastMeshTaken = SharedValue<PieceMesh>();
    m_matrixRotations.clear();
    m_previousRotations.clear();
    m_frameOffsets.clear();
}

bool DebrisEmitState::isContinuedBy(const BakeData& bake) const
{
    const auto count = static_cast<unsigned>(bake.pieceCount);
    if (count < m_pieceCount || bake.pieceMeshes.size() < m_pieceCount)
        return false;
    // Each piece has a mesh of its own, so the last one taken tells whether those before it are still there.
    return m_pieceCount == 0 || bake.pieceMeshes[m_pieceCount - 1].sharesWith(m_lastMeshTaken);
}

void DebrisEmitState::addPiecesFromBake(const BakeData& bake, const MMatrix& worldToLocal, double playbackStep)
{
    const MVector matrixRotation = MTransformationMatrix(worldToLocal).eulerRotation().asVector();
    while (static_cast<int>(m_pieceCount) < bake.pieceCount) {
        DebrisEmitPiece piece = pieceOf(bake, m_pieceCount);
        piece.releaseFrame /= playbackStep;
        piece.pivot = toFloat(MVector(MPoint(toDouble(piece.pivot)) * worldToLocal));
        // m_pieceCount is the index of the next bake entry, and addPiece raises it, so the mesh
        // must be remembered before that call.
        m_lastMeshTaken = bake.pieceMeshes[m_pieceCount];
        addPiece(std::move(piece));
        m_matrixRotations.push_back(matrixRotation);
    }
    poses = {bake.piecePositions, bake.pieceRotations, bake.pieceStates};
    keepRotationsContinuous();
}

void DebrisEmitState::addPiece(DebrisEmitPiece piece)
{
    // The cast turns a negative type into a huge number, so this one test sends -1 as well as 2 to
    // group 0.
    if (static_cast<unsigned>(piece.debrisType) >= groupCount)
        piece.debrisType = 0;
    pieceIdBound = std::max(pieceIdBound, static_cast<unsigned>(piece.id) + 1);
    groups[piece.debrisType].appendPiece(std::move(piece));
    ++m_pieceCount;
}

/// A solver reports angles within one turn, but motion blur and keys blend them from frame to frame.
void DebrisEmitState::keepRotationsContinuous()
{
    // New pieces lie behind the previous length and keep the angles reported. With fewer poses
    // than before, none are compared, and the new ones become the reference.
    if (poses.count() >= m_previousRotations.length())
        for (unsigned i = 0; i < m_previousRotations.length(); ++i)
            poses.rotations[i] = closestAngles(MEulerRotation(toDouble(poses.rotations[i])), m_previousRotations[i]);
    m_previousRotations = poses.rotations;
}

/// A piece's points have the orientation of the node's space at its release, so only later turns of it are undone.
void DebrisEmitState::toLocalSpace(const MMatrix& worldToLocal)
{
    if (worldToLocal == MMatrix::identity &&
        std::ranges::all_of(m_matrixRotations, [](auto& r) { return r == MVector::zero; }))
        return;
    const MTransformationMatrix transformation(worldToLocal);
    MMatrix turn;
    // Pieces read from a take have no entry in m_matrixRotations, so the loop leaves their poses
    // alone.
    for (unsigned i = 0; i < poses.count() && i < m_matrixRotations.size(); ++i) {
        // Pieces added in one call have equal rotations, so neighbours A, A, B need only two turns
        // computed.
        if (i == 0 || m_matrixRotations[i] != m_matrixRotations[i - 1])
            turn = turnSince(transformation, m_matrixRotations[i]);
        const MMatrix local = MEulerRotation(toDouble(poses.rotations[i])).asMatrix() * turn;
        poses.positions[i] = toFloat(MVector(MPoint(toDouble(poses.positions[i])) * worldToLocal));
        poses.rotations[i] = closestAngles(MTransformationMatrix(local).eulerRotation(), poses.rotations[i]);
    }
}

void DebrisEmitState::buildGroupMeshes(double timeLimit, bool withNormals)
{
    for (DebrisEmitGroup& group : groups)
        group.buildMesh(poses, timeLimit, withNormals);
}

void DebrisEmitState::releaseGroupMeshes()
{
    for (DebrisEmitGroup& group : groups)
        group.releaseMesh();
}

MFloatVectorArray DebrisEmitState::collectPivots() const
{
    // Serial numbers 0 and 3 give four entries, and those without a piece stay zero vectors.
    MFloatVectorArray pivots(pieceIdBound, MFloatVector());
    for (const DebrisEmitGroup& group : groups)
        for (const DebrisEmitPiece& piece : group.pieces())
            pivots[piece.id] = piece.pivot;
    return pivots;
}

void DebrisEmitState::recordFrame(RecordFile& file, int fileId)
{
    RecordWriter out(file);
    loadedFileId = fileId;
    // The offset must be taken before the write, as loadFrame starts reading there.
    m_frameOffsets.push_back(out.position());
    writeFrameRecord(out, poses);
    out.flush();
}

MStatus DebrisEmitState::writeBlock(RecordFile& file, int& recordIndex, const MString& nodeName) const
{
    DebrisBlock block{m_frameOffsets, groupCount, {}};
    for (const DebrisEmitGroup& group : groups)
        block.pieces.insert(block.pieces.end(), group.pieces().begin(), group.pieces().end());
    return writeRecordBlock(file, BlockKind::Debris, loadedFileId, recordIndex, nodeName,
                            [&](RecordWriter& out) { block.write(out); });
}

MStatus DebrisEmitState::readBlock(RecordFile& file, int fileId, int offset, const MString& nodeName)
{
    DebrisBlock block;
    const MStatus status =
        readRecordBlock(file, BlockKind::Debris, fileId, offset, nodeName, [&](RecordReader& in) { block.read(in); });
    if (status) {
        // reset also clears the file id and the offsets, so both are set after it.
        reset();
        loadedFileId = fileId;
        m_frameOffsets = std::move(block.frameOffsets);
        for (DebrisEmitPiece& piece : block.pieces)
            addPiece(std::move(piece));
    }
    return status;
}

bool DebrisEmitState::loadFrame(RecordFile& file, int index, const MString& nodeName)
{
    if (index < 0 || index >= frameCount())
        return false;
    RecordReader in(file, m_frameOffsets[index]);
    poses = readFrameRecord(in);
    if (!in.ok()) {
        // Whatever a failed read returned is dropped. An index outside the take returns earlier
        // and leaves the current poses as they were.
        poses = {};
        reportDamagedFrame(nodeName, index);
    }
    return in.ok();
}
