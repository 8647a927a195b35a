#include "slab/RockMesh.h"

#include "core/containers/GiveBack.h"
#include "core/containers/IntHashMap.h"
#include "core/math/Conversions.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int notYetOutput = -1;

} // namespace

void RockMesh::resetPieces(SlabPieces newPieces)
{
    pieces = std::move(newPieces);
    buildSharedVertexMap();
}

/// Each outline point of the slab gets a run of ids: for its upper vertex, its lower vertex and its side vertices.
void RockMesh::buildSharedVertexMap()
{
    int runLength = 2;
    for (const SlabPiece& piece : livePieces(pieces))
        runLength = std::max(runLength, 2 + piece.sideVerticesPerPoint());

    IntHashMap runs;
    for (SlabPiece& piece : livePieces(pieces)) {
        piece.vertexSharedIds.assign(piece.vertexCount(), SlabPiece::unshared);
        for (int point = 0; point < piece.outlineSize(); ++point) {
            const SlabOutlinePoint& shared = piece.outline[point];
            runs.insert(shared.sharedId, static_cast<int>(runs.size()));
            int id = runs.find(shared.sharedId) * runLength;
            piece.vertexSharedIds[shared.vertex] = id++;
            piece.vertexSharedIds[piece.below(shared.vertex)] = id++;
            for (int row = 0; row < piece.sideVerticesPerPoint(); ++row)
                piece.vertexSharedIds[piece.sideVertex(point, row)] = id++;
        }
    }
    m_sharedVertexMap.resize(std::size_t{runs.size()} * runLength);
}

void RockMesh::beginStep()
{
    std::size_t vertices = 0;
    for (const SlabPiece& piece : livePieces(pieces))
        vertices += piece.vertexCount();
    // Kept from one step to the next, for its pages would be faulted in afresh every frame; made again once the slab
    // has lost more than half of what it held.
    if (vertices < m_stepPoints.capacity() / 2)
        giveBack(m_stepPoints, m_stepNormals);
    m_stepPoints.resize(vertices);
    m_stepNormals.resize(vertices);

    std::size_t first = 0;
    for (SlabPiece& piece : livePieces(pieces)) {
        piece.points = std::span(m_stepPoints).subspan(first, piece.vertexCount());
        piece.normals = std::span(m_stepNormals).subspan(first, piece.vertexCount());
        first += piece.vertexCount();
    }
}

void RockMesh::buildMesh(const SlabRange& range, BakeData& bake)
{
    joinPieces(SlabTexture(range, SlabTexturePlacement()), false, bake);
}

void RockMesh::buildSharedMesh(const SlabRange& range, const SlabTexturePlacement& placement, BakeData& bake)
{
    std::ranges::fill(m_sharedVertexMap, notYetOutput);
    joinPieces(SlabTexture(range, placement), true, bake);
}

/// Two passes: the first numbers the mesh's vertices and counts every array, so that the second writes each entry
/// in place. What only the bake value needs is written there directly, for a mesh of a million faces is slow to copy.
void RockMesh::joinPieces(const SlabTexture& texture, bool weld, BakeData& bake)
{
    // Per vertex of each live piece in turn: its vertex in the mesh. Made for this join alone.
    std::vector<int> meshVertices;
    const ArraySizes sizes = numberVertices(weld, meshVertices);
    resizeArrays(sizes, bake);
    ArraySizes at;
    const int* pieceVertices = meshVertices.data();
    for (SlabPiece& piece : livePieces(pieces)) {
        copyVertices(piece, pieceVertices, at, bake);
        copyFaces(piece, pieceVertices, at, bake);
        copyUVs(piece, texture, at);
        pieceVertices += piece.vertexCount();
        // Where this step has put the piece is in the mesh now; the next step places it anew.
        piece.points = {};
        piece.normals = {};
    }
    // Apart from the loop above: a filtered range must not see its own elements change whether they pass.
    for (SlabPiece& piece : pieces) {
        if (piece.releasedNow && !piece.removed) {
            piece.removed = true;
            piece.dropGeometry();
        }
    }
    pointCount = sizes.points;
    polygonCount = sizes.faces;
}

RockMesh::ArraySizes RockMesh::numberVertices(bool weld, std::vector<int>& meshVertices)
{
    std::size_t pieceVertices = 0;
    for (const SlabPiece& piece : livePieces(pieces))
        pieceVertices += piece.vertexCount();
    meshVertices.reserve(pieceVertices);

    ArraySizes sizes;
    for (const SlabPiece& piece : livePieces(pieces)) {
        for (int vertex = 0; vertex < piece.vertexCount(); ++vertex)
            meshVertices.push_back(weld ? weldVertex(piece, vertex, sizes.points) : sizes.points++);
        sizes.faces += piece.faceCount();
        sizes.corners += static_cast<int>(piece.faceVertices.size());
        sizes.uvCorners += static_cast<int>(piece.faceUVIds.size());
        sizes.uValues += static_cast<int>(piece.uValues.size());
        sizes.vValues += static_cast<int>(piece.vValues.size());
    }
    return sizes;
}

/// The first piece to bring a shared vertex decides where it lies.
int RockMesh::weldVertex(const SlabPiece& piece, int vertex, int& nextPoint)
{
    const int id = piece.vertexSharedIds[vertex];
    if (id == SlabPiece::unshared)
        return nextPoint++;
    if (m_sharedVertexMap[id] == notYetOutput)
        m_sharedVertexMap[id] = nextPoint++;
    return m_sharedVertexMap[id];
}

MObject RockMesh::create()
{
    const MObject created = createFrom(outputPoints);
    m_heldArrays.doneWith(outputArrays(), {HeldArrays::Points, HeldArrays::Corners});
    return created;
}

void RockMesh::releaseOutputArrays()
{
    m_heldArrays.doneWithAll(outputArrays());
}

MeshArrays RockMesh::outputArrays()
{
    return {.points = &outputPoints,
            .polygonCounts = &polygonCounts,
            .polygonConnects = &polygonConnects,
            .uValues = &uValues,
            .vValues = &vValues,
            .uvCounts = &uvCounts,
            .uvIds = &uvIds};
}

/// The bake value's arrays keep their memory from one frame step to the next until the slab has lost half of the
/// faces that they were last made for; then they start again from what is left. An array that must grow is made
/// anew at its exact size: grown in place it would hold its old entries and up to twice the room it needs at once,
/// and every entry is written again anyway.
void RockMesh::resizeArrays(const ArraySizes& sizes, BakeData& bake)
{
    if (sizes.faces < m_held.faces / 2) {
        releaseOutputArrays();
        giveBack(bake.meshPoints, bake.meshVectors, bake.meshFaceInts, bake.meshFaceFlags, bake.meshFaceKinds);
        m_held = {};
    }
    if (sizes.points > m_held.points)
        giveBack(bake.meshPoints, bake.meshVectors);
    if (sizes.faces > m_held.faces)
        giveBack(bake.meshFaceInts, bake.meshFaceFlags, bake.meshFaceKinds);
    m_held.points = std::max(m_held.points, sizes.points);
    m_held.faces = std::max(m_held.faces, sizes.faces);

    outputPoints.setLength(sizes.points);
    bake.meshPoints.setLength(sizes.points);
    bake.meshVectors.setLength(sizes.points);
    for (MIntArray* array : {&polygonCounts, &bake.meshFaceInts, &bake.meshFaceFlags, &bake.meshFaceKinds})
        array->setLength(sizes.faces);
    polygonConnects.setLength(sizes.corners);
    uvIds.setLength(sizes.uvCorners);
    uValues.setLength(sizes.uValues);
    vValues.setLength(sizes.vValues);
}

/// Vertices are numbered in the order in which pieces bring them, so a vertex is new exactly when its number is the
/// next one.
void RockMesh::copyVertices(const SlabPiece& piece, const int* meshVertex, ArraySizes& at, BakeData& bake)
{
    for (int vertex = 0; vertex < piece.vertexCount(); ++vertex) {
        if (meshVertex[vertex] != at.points)
            continue;
        outputPoints[at.points] = toFloat(piece.points[vertex]);
        bake.meshPoints[at.points] = piece.restPoints[vertex];
        bake.meshVectors[at.points] = piece.normals[vertex];
        ++at.points;
    }
}

void RockMesh::copyFaces(const SlabPiece& piece, const int* meshVertex, ArraySizes& at, BakeData& bake)
{
    for (int face = 0; face < piece.faceCount(); ++face, ++at.faces) {
        polygonCounts[at.faces] = piece.faceVertexCounts[face];
        bake.meshFaceInts[at.faces] = piece.firstFaceId + face;
        bake.meshFaceFlags[at.faces] = piece.faceFlags[face] && !piece.releasedNow;
        bake.meshFaceKinds[at.faces] = static_cast<int>(piece.faceKinds[face]);
    }
    for (const int vertex : piece.faceVertices)
        polygonConnects[at.corners++] = meshVertex[vertex];
}

void RockMesh::copyUVs(const SlabPiece& piece, const SlabTexture& texture, ArraySizes& at)
{
    const int firstUV = at.uValues;
    for (const int id : piece.faceUVIds)
        uvIds[at.uvCorners++] = firstUV + id;
    for (const float u : piece.uValues)
        uValues[at.uValues++] = texture.placeU(u);
    for (const float v : piece.vValues)
        vValues[at.vValues++] = texture.placeV(v);
}
