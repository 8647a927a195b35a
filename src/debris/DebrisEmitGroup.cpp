#include "debris/DebrisEmitGroup.h"

#include "core/containers/GiveBack.h"
#include "core/math/Conversions.h"

#include <maya/MEulerRotation.h>
#include <maya/MMatrix.h>

namespace {

/// Writes a piece's polygons and UVs into the builder where `at` says, its indices moved to match.
template <class Mesh>
void copyTopology(const Mesh& mesh, MeshBuilder& builder, const PieceMeshSizes& at, const PieceMeshSizes& size)
{
    for (unsigned polygon = 0; polygon < size.polygons; ++polygon) {
        builder.polygonCounts[at.polygons + polygon] = mesh.polygonVertexCounts[polygon];
        builder.faceIds[at.polygons + polygon] = mesh.polygonTags[polygon];
        builder.uvCounts[at.polygons + polygon] = mesh.uvIdCount(polygon);
    }
    const auto firstPoint = static_cast<int>(at.points);
    for (unsigned corner = 0; corner < size.connects; ++corner)
        builder.polygonConnects[at.connects + corner] = mesh.polygonConnects[corner] + firstPoint;
    for (unsigned uv = 0; uv < size.uvs; ++uv) {
        builder.uValues[at.uvs + uv] = mesh.uValues[uv];
        builder.vValues[at.uvs + uv] = mesh.vValues[uv];
    }
    const auto firstUV = static_cast<int>(at.uvs);
    for (unsigned i = 0; i < size.uvIds; ++i)
        builder.uvIds[at.uvIds + i] = mesh.uvIds[i] + firstUV;
}

unsigned pointCountOf(const std::vector<DebrisEmitPiece>& pieces, const std::vector<unsigned>& shown)
{
    unsigned count = 0;
    for (const unsigned index : shown)
        count += pieces[index].withMesh([](const auto& mesh) { return mesh.pointCount(); });
    return count;
}

/// One normal for each point of the shown pieces, which `normalOf` makes from the piece's own and the piece's place
/// among those shown.
template <class NormalOf>
MVectorArray shownNormals(const std::vector<DebrisEmitPiece>& pieces, const std::vector<unsigned>& shown,
                          NormalOf normalOf)
{
    MVectorArray normals(pointCountOf(pieces, shown));
    unsigned vertex = 0;
    for (unsigned k = 0; k < shown.size(); ++k)
        pieces[shown[k]].withMesh([&](const auto& mesh) {
            for (unsigned i = 0; i < mesh.pointCount(); ++i)
                normals[vertex++] = normalOf(singleVector(mesh.pointVectors[i]), k);
        });
    return normals;
}

} // namespace

void DebrisEmitGroup::appendPiece(DebrisEmitPiece piece)
{
    m_sizes.push_back(piece.sizes());
    m_pieces.push_back(std::move(piece));
}

void DebrisEmitGroup::clearPieces()
{
    m_pieces.clear();
    m_sizes.clear();
    clearMesh();
}

void DebrisEmitGroup::clearMesh()
{
    release();
    m_shown.clear();
    m_placements.clear();
    m_hasPoints = true;
    m_hasPlacedNormals = false;
    usesPlaceholder = false;
    meshData = MObject::kNullObj;
    refMeshData = MObject::kNullObj;
}

void DebrisEmitGroup::buildMesh(const PiecePoses& poses, double timeLimit, bool withNormals)
{
    std::vector<unsigned> inView = piecesInView(poses, timeLimit);
    // In most frames the same pieces are in view as before, and only their places change.
    if (usesPlaceholder || inView != m_shown) {
        m_shown = std::move(inView);
        buildTopology();
        usesPlaceholder = false;
        refMeshData = MObject::kNullObj;
    }
    m_placements.clear();
    m_placements.reserve(m_shown.size());
    for (const unsigned index : m_shown) {
        const int id = m_pieces[index].id;
        const MMatrix turn = MEulerRotation(toDouble(poses.rotations[id])).asMatrix();
        m_placements.push_back({MFloatMatrix(turn.matrix), poses.positions[id]});
    }
    placePieces(withNormals);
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
        total += m_sizes[index];
    giveBack(points, refPoints, vertexVectors);
    polygonCounts = MIntArray(total.polygons);
    faceIds = MIntArray(total.polygons);
    uvCounts = MIntArray(total.polygons);
    polygonConnects = MIntArray(total.connects);
    uValues = MFloatArray(total.uvs);
    vValues = MFloatArray(total.uvs);
    uvIds = MIntArray(total.uvIds);

    PieceMeshSizes at;
    for (const unsigned index : m_shown) {
        m_pieces[index].withMesh([&](const auto& mesh) { copyTopology(mesh, *this, at, m_sizes[index]); });
        at += m_sizes[index];
    }
    vertexCount = static_cast<int>(total.points);
    polygonCount = static_cast<int>(total.polygons);
}

/// The normals, if asked for, are turned in the same pass as the points, which reads each piece once.
void DebrisEmitGroup::placePieces(bool withNormals)
{
    points.setLength(static_cast<unsigned>(vertexCount));
    if (withNormals)
        vertexVectors.setLength(static_cast<unsigned>(vertexCount));
    unsigned vertex = 0;
    for (unsigned k = 0; k < m_shown.size(); ++k) {
        const auto& [turn, position] = m_placements[k];
        m_pieces[m_shown[k]].withMesh([&](const auto& mesh) {
            for (unsigned i = 0; i < mesh.pointCount(); ++i, ++vertex) {
                points[vertex] = singlePoint(mesh.points[i]) * turn + position;
                if (withNormals)
                    vertexVectors[vertex] = toDouble(singleVector(mesh.pointVectors[i]) * turn);
            }
        });
    }
    m_hasPoints = true;
    m_hasPlacedNormals = withNormals;
}

void DebrisEmitGroup::dropPoints()
{
    // The placeholder's cannot be made again without making its mesh, and are tiny.
    if (usesPlaceholder)
        return;
    m_heldArrays.giveBack(arrays(), HeldArrays::Points);
    m_heldArrays.giveBack(arrays(), HeldArrays::RefPoints);
    m_hasPoints = false;
}

void DebrisEmitGroup::fillRestPoints()
{
    // The placeholder's rest points are its points, which it has set.
    if (usesPlaceholder)
        return;
    refPoints = MFloatPointArray(static_cast<unsigned>(vertexCount));
    unsigned vertex = 0;
    for (const unsigned index : m_shown)
        m_pieces[index].withMesh([&](const auto& mesh) {
            for (unsigned i = 0; i < mesh.pointCount(); ++i)
                refPoints[vertex++] = singlePoint(mesh.restPoints[i]);
        });
}

MObject DebrisEmitGroup::writeMesh(const MDataHandle& output, const MeshFinish& finish, bool mustNotBeEmpty)
{
    if (!m_hasPoints)
        placePieces(false);
    handle = output;
    usesPlaceholder = mustNotBeEmpty && polygonCount == 0;
    if (usesPlaceholder)
        refMeshData = MObject::kNullObj;
    finishMesh(usesPlaceholder ? createPlaceholderMesh() : createMesh(), finish, &DebrisEmitGroup::fillPlacedNormals);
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
    if (usesPlaceholder) {
        finishMesh(createRefMeshFromCurrent(), finish, &DebrisEmitGroup::fillRestNormals);
        return;
    }
    // The main mesh has been made, so the points give way to the rest points, and those to the mesh. The points
    // are placed again when they are next needed.
    dropPoints();
    fillRestPoints();
    const MObject mesh = createRefMesh();
    m_heldArrays.doneWith(arrays(), {HeldArrays::RefPoints});
    finishMesh(mesh, finish, &DebrisEmitGroup::fillRestNormals);
}

void DebrisEmitGroup::finishMesh(const MObject& mesh, const MeshFinish& finish, void (DebrisEmitGroup::*fillNormals)())
{
    finish.assignPolyGroups(mesh, *this);
    finish.smoothEdges(mesh);
    if (finish.controlsNormals) {
        (this->*fillNormals)();
        finish.controlNormals(mesh, *this, vertexVectors);
    }
    // The normals are as large as the points, and no other output needs them.
    m_heldArrays.doneWith(arrays(), {HeldArrays::Normals});
    m_hasPlacedNormals = false;
    assignUVs(mesh);
    handle.set(mesh);
}

void DebrisEmitGroup::fillPlacedNormals()
{
    // The placeholder has set its own, all zero.
    if (m_hasPlacedNormals || usesPlaceholder)
        return;
    vertexVectors = shownNormals(m_pieces, m_shown, [&](const MFloatVector& normal, unsigned k) {
        return toDouble(normal * m_placements[k].turn);
    });
}

void DebrisEmitGroup::fillRestNormals()
{
    vertexVectors =
        shownNormals(m_pieces, m_shown, [](const MFloatVector& normal, unsigned) { return toDouble(normal); });
}

MObject DebrisEmitGroup::currentMesh()
{
    if (meshData.isNull()) {
        if (!m_hasPoints)
            placePieces(false);
        handle = MDataHandle();
        assignUVs(createMesh());
    }
    return meshData;
}

const MeshBuilder& DebrisEmitGroup::wholeMesh()
{
    if (!m_hasPoints)
        placePieces(false);
    fillRestPoints();
    return *this;
}

void DebrisEmitGroup::releaseMesh()
{
    meshData = MObject::kNullObj;
    if (!usesPlaceholder)
        m_heldArrays.doneWith(arrays(), {HeldArrays::RefPoints});
}
