#include "debris/DebrisEmitGroup.h"

#include "core/containers/MayaArrays.h"
#include "core/math/Conversions.h"
#include "exchange/BakeArrays.h"

#include <maya/MEulerRotation.h>
#include <maya/MFloatMatrix.h>
#include <maya/MMatrix.h>

#include <algorithm>

namespace {

void appendShifted(MIntArray& target, const MIntArray& indices, unsigned shift)
{
    for (unsigned i = 0; i < indices.length(); ++i)
        target.append(indices[i] + static_cast<int>(shift));
}

} // namespace

void DebrisEmitGroup::clearPieces()
{
    m_pieces.clear();
    clearMesh();
}

void DebrisEmitGroup::clearMesh()
{
    clear();
    m_shown.clear();
    m_restVectors.clear();
    usesPlaceholder = false;
    refMeshData = MObject::kNullObj;
}

void DebrisEmitGroup::buildMesh(const PiecePoses& poses, double timeLimit)
{
    const std::vector<unsigned> inView = piecesInView(poses, timeLimit);
    // In most frames the same pieces are in view as before, or those and a few new ones.
    const bool onlyGrows = std::ranges::mismatch(m_shown, inView).in1 == m_shown.end();
    if (usesPlaceholder || !onlyGrows)
        clearMesh();
    while (m_shown.size() < inView.size()) {
        m_shown.push_back(inView[m_shown.size()]);
        appendTopology(m_pieces[m_shown.back()]);
        refMeshData = MObject::kNullObj;
    }
    placePieces(poses);
    meshData = MObject::kNullObj;
}

std::vector<unsigned> DebrisEmitGroup::piecesInView(const PiecePoses& poses, double timeLimit) const
{
    std::vector<unsigned> inView;
    for (unsigned i = 0; i < m_pieces.size() && !(m_pieces[i].releaseFrame > timeLimit); ++i)
        if (const int id = m_pieces[i].id; poses.has(id) && poses.stateIntegers[id] != PiecePoses::hidden)
            inView.push_back(i);
    return inView;
}

void DebrisEmitGroup::appendTopology(const DebrisEmitPiece& piece)
{
    appendShifted(polygonConnects, piece.connects, refPoints.length());
    appendShifted(uvIds, piece.uvIds, uValues.length());
    appendAll(refPoints, piece.restPoints);
    appendAll(m_restVectors, piece.pointVectors);
    appendAll(polygonCounts, piece.polygonVertexCounts);
    appendAll(faceIds, piece.polygonTags);
    appendAll(uValues, piece.uValues);
    appendAll(vValues, piece.vValues);
    appendAll(uvCounts, piece.uvCounts);
    vertexCount = static_cast<int>(refPoints.length());
    polygonCount = static_cast<int>(polygonCounts.length());
}

void DebrisEmitGroup::placePieces(const PiecePoses& poses)
{
    points.setLength(refPoints.length());
    vertexVectors.setLength(refPoints.length());
    unsigned vertex = 0;
    for (const unsigned index : m_shown) {
        const DebrisEmitPiece& piece = m_pieces[index];
        const MFloatVector& position = poses.positions[piece.id];
        const MFloatMatrix turn(MEulerRotation(toDouble(poses.rotations[piece.id])).asMatrix().matrix);
        for (unsigned i = 0; i < piece.points.length(); ++i, ++vertex) {
            points[vertex] = piece.points[i] * turn + position;
            vertexVectors[vertex] = toDouble(piece.pointVectors[i] * turn);
        }
    }
}

MObject DebrisEmitGroup::writeMesh(const MDataHandle& output, const MeshFinish& finish, bool mustNotBeEmpty)
{
    handle = output;
    usesPlaceholder = mustNotBeEmpty && polygonCount == 0;
    if (usesPlaceholder)
        refMeshData = MObject::kNullObj;
    finishMesh(usesPlaceholder ? createPlaceholderMesh() : createMesh(), finish, vertexVectors);
    return meshData;
}

void DebrisEmitGroup::writeRefMesh(MDataHandle output, const MeshFinish& finish)
{
    if (!refMeshData.isNull() && finish == m_refMeshFinish) {
        output.set(refMeshData);
        return;
    }
    handle = output;
    m_refMeshFinish = finish;
    finishMesh(usesPlaceholder ? createRefMeshFromCurrent() : createRefMesh(), finish, m_restVectors);
}

void DebrisEmitGroup::finishMesh(const MObject& mesh, const MeshFinish& finish, const MVectorArray& normals)
{
    finish.assignPolyGroups(mesh, *this);
    finish.smoothEdges(mesh);
    finish.controlNormals(mesh, *this, normals);
    assignUVs(mesh);
    handle.set(mesh);
}

MObject DebrisEmitGroup::currentMesh()
{
    if (meshData.isNull()) {
        handle = MDataHandle();
        assignUVs(createMesh());
    }
    return meshData;
}

void DebrisEmitGroup::appendPiecesTo(BakeFrame& frame) const
{
    for (const DebrisEmitPiece& piece : m_pieces) {
        ++frame.pieceCount;
        frame.pieceGroups.append(piece.debrisType);
        frame.pieceIds.append(piece.id);
        frame.pieceTimes.append(piece.releaseFrame);
        frame.pieceU.append(piece.pieceU);
        frame.pieceV.append(piece.pieceV);
        frame.pieceVectors.append(piece.pivot);
        frame.pieceVertexCounts.append(static_cast<int>(piece.points.length()));
        frame.piecePolygonCounts.append(static_cast<int>(piece.polygonVertexCounts.length()));
        frame.pieceUVCounts.append(static_cast<int>(piece.uValues.length()));

        appendAll(frame.points, piece.points);
        appendAll(frame.referencePoints, piece.restPoints);
        appendAll(frame.normals, piece.pointVectors);
        appendAll(frame.polygonVertexCounts, piece.polygonVertexCounts);
        appendAll(frame.polygonInts, piece.polygonTags);
        appendAll(frame.polygonConnects, piece.connects);
        appendAll(frame.uValues, piece.uValues);
        appendAll(frame.vValues, piece.vValues);
        appendAll(frame.polygonUVCounts, piece.uvCounts);
        appendAll(frame.uvIds, piece.uvIds);
    }
}
