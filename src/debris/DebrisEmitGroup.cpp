#include "debris/DebrisEmitGroup.h"

#include "core/containers/MayaArrays.h"
#include "core/math/Conversions.h"

#include <maya/MEulerRotation.h>
#include <maya/MFloatMatrix.h>
#include <maya/MMatrix.h>

#include <algorithm>

namespace {

/// The first `count` indices, each plus `shift`.
void appendShifted(MIntArray& target, const MIntArray& indices, unsigned count, unsigned shift)
{
    for (unsigned i = 0; i < count; ++i)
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
    piece.withMesh([&](const auto& mesh) {
        const unsigned firstPoint = refPoints.length();
        const unsigned firstUv = uValues.length();
        appendShifted(polygonConnects, mesh.polygonConnects, mesh.connectCount(), firstPoint);
        appendShifted(uvIds, mesh.uvIds, mesh.mappedUvIdCount(), firstUv);
        for (unsigned i = 0; i < mesh.pointCount(); ++i)
            refPoints.append(singlePoint(mesh.restPoints[i]));
        appendAll(polygonCounts, mesh.polygonVertexCounts);
        appendAll(faceIds, mesh.polygonTags);
        appendAll(uValues, mesh.uValues);
        appendAll(vValues, mesh.vValues);
        for (unsigned polygon = 0; polygon < mesh.polygonCount(); ++polygon)
            uvCounts.append(mesh.uvIdCount(polygon));
    });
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
        piece.withMesh([&](const auto& mesh) {
            for (unsigned i = 0; i < mesh.pointCount(); ++i, ++vertex) {
                points[vertex] = singlePoint(mesh.points[i]) * turn + position;
                vertexVectors[vertex] = toDouble(singleVector(mesh.pointVectors[i]) * turn);
            }
        });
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
    finishMesh(usesPlaceholder ? createRefMeshFromCurrent() : createRefMesh(), finish, restNormals());
}

void DebrisEmitGroup::finishMesh(const MObject& mesh, const MeshFinish& finish, const MVectorArray& normals)
{
    finish.assignPolyGroups(mesh, *this);
    finish.smoothEdges(mesh);
    finish.controlNormals(mesh, *this, normals);
    assignUVs(mesh);
    handle.set(mesh);
}

/// Only a new reference mesh needs them, and that is seldom made, so they are not kept.
MVectorArray DebrisEmitGroup::restNormals() const
{
    unsigned count = 0;
    for (const unsigned index : m_shown)
        count += m_pieces[index].pointCount();
    MVectorArray normals(count);
    unsigned vertex = 0;
    for (const unsigned index : m_shown)
        m_pieces[index].withMesh([&](const auto& mesh) {
            for (unsigned i = 0; i < mesh.pointCount(); ++i)
                normals[vertex++] = toDouble(singleVector(mesh.pointVectors[i]));
        });
    return normals;
}

MObject DebrisEmitGroup::currentMesh()
{
    if (meshData.isNull()) {
        handle = MDataHandle();
        assignUVs(createMesh());
    }
    return meshData;
}
