#include "debris/DebrisEmitGroup.h"

#include "core/math/Conversions.h"

#include <maya/MEulerRotation.h>
#include <maya/MFloatMatrix.h>
#include <maya/MMatrix.h>

namespace {

/// Writes a piece's polygons and rest points into the builder where `at` says, its indices moved to match.
template <class Mesh>
void copyTopology(const Mesh& mesh, MeshBuilder& builder, PieceMeshSizes& at)
{
    for (unsigned i = 0; i < mesh.pointCount(); ++i)
        builder.refPoints[at.points + i] = singlePoint(mesh.restPoints[i]);
    for (unsigned polygon = 0; polygon < mesh.polygonCount(); ++polygon) {
        builder.polygonCounts[at.polygons + polygon] = mesh.polygonVertexCounts[polygon];
        builder.faceIds[at.polygons + polygon] = mesh.polygonTags[polygon];
        builder.uvCounts[at.polygons + polygon] = mesh.uvIdCount(polygon);
    }
    for (unsigned corner = 0; corner < mesh.connectCount(); ++corner)
        builder.polygonConnects[at.connects + corner] = mesh.polygonConnects[corner] + static_cast<int>(at.points);
    for (unsigned uv = 0; uv < mesh.uvCount(); ++uv) {
        builder.uValues[at.uvs + uv] = mesh.uValues[uv];
        builder.vValues[at.uvs + uv] = mesh.vValues[uv];
    }
    for (unsigned i = 0, count = mesh.mappedUvIdCount(); i < count; ++i)
        builder.uvIds[at.uvIds + i] = mesh.uvIds[i] + static_cast<int>(at.uvs);
    at += mesh.sizes();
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
    std::vector<unsigned> inView = piecesInView(poses, timeLimit);
    // In most frames the same pieces are in view as before, and only their places change.
    if (usesPlaceholder || inView != m_shown) {
        m_shown = std::move(inView);
        buildTopology();
        usesPlaceholder = false;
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

/// The arrays are made anew at their exact size, so that a mesh that grows over many frames keeps no spare room.
void DebrisEmitGroup::buildTopology()
{
    PieceMeshSizes total;
    for (const unsigned index : m_shown)
        total += m_pieces[index].sizes();
    points = MFloatPointArray(total.points);
    refPoints = MFloatPointArray(total.points);
    vertexVectors = MVectorArray(total.points);
    polygonCounts = MIntArray(total.polygons);
    faceIds = MIntArray(total.polygons);
    uvCounts = MIntArray(total.polygons);
    polygonConnects = MIntArray(total.connects);
    uValues = MFloatArray(total.uvs);
    vValues = MFloatArray(total.uvs);
    uvIds = MIntArray(total.uvIds);

    PieceMeshSizes at;
    for (const unsigned index : m_shown)
        m_pieces[index].withMesh([&](const auto& mesh) { copyTopology(mesh, *this, at); });
    vertexCount = static_cast<int>(total.points);
    polygonCount = static_cast<int>(total.polygons);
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
        count += m_pieces[index].sizes().points;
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
