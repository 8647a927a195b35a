#include "slab/RockMesh.h"

#include "core/containers/IntHashMap.h"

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
    sharedVertexMap.resize(std::size_t{runs.size()} * runLength);
}

void RockMesh::buildMesh(const SlabRange& range)
{
    joinPieces(SlabTexture(range, SlabTexturePlacement()), false);
}

void RockMesh::buildSharedMesh(const SlabRange& range, const SlabTexturePlacement& placement)
{
    std::ranges::fill(sharedVertexMap, notYetOutput);
    joinPieces(SlabTexture(range, placement), true);
}

void RockMesh::joinPieces(const SlabTexture& texture, bool weld)
{
    clearArrays();
    std::vector<int> meshVertices;
    for (SlabPiece& piece : livePieces(pieces)) {
        meshVertices.resize(piece.vertexCount());
        for (int vertex = 0; vertex < piece.vertexCount(); ++vertex)
            meshVertices[vertex] = weld ? weldVertex(piece, vertex) : appendVertex(piece, vertex);
        appendFaces(piece, meshVertices);
        appendUVs(piece, texture);
        piece.removed = piece.releasedNow;
    }
    pointCount = static_cast<int>(points.length());
    polygonCount = static_cast<int>(polygonCounts.length());
    uvCounts = polygonCounts;
}

void RockMesh::clearArrays()
{
    for (MIntArray* array : {&polygonCounts, &polygonConnects, &uvIds, &faceIds, &faceVisibility, &kinds})
        array->clear();
    points.clear();
    restVertexPoints.clear();
    vertexNormals.clear();
    uValues.clear();
    vValues.clear();
}

int RockMesh::appendVertex(const SlabPiece& piece, int vertex)
{
    points.append(piece.points[vertex]);
    restVertexPoints.append(piece.restPoints[vertex]);
    vertexNormals.append(piece.normals[vertex]);
    return static_cast<int>(points.length()) - 1;
}

/// The first piece to bring a shared vertex decides where it lies.
int RockMesh::weldVertex(const SlabPiece& piece, int vertex)
{
    const int id = piece.vertexSharedIds[vertex];
    if (id == SlabPiece::unshared)
        return appendVertex(piece, vertex);
    if (sharedVertexMap[id] == notYetOutput)
        sharedVertexMap[id] = appendVertex(piece, vertex);
    return sharedVertexMap[id];
}

void RockMesh::appendFaces(const SlabPiece& piece, const std::vector<int>& meshVertices)
{
    for (int face = 0; face < piece.faceCount(); ++face) {
        polygonCounts.append(piece.faceVertexCounts[face]);
        faceIds.append(piece.firstFaceId + face);
        faceVisibility.append(piece.faceFlags[face] && !piece.releasedNow);
        kinds.append(static_cast<int>(piece.faceKinds[face]));
    }
    for (const int vertex : piece.faceVertices)
        polygonConnects.append(meshVertices[vertex]);
}

void RockMesh::appendUVs(const SlabPiece& piece, const SlabTexture& texture)
{
    const int firstUV = static_cast<int>(uValues.length());
    for (const int id : piece.faceUVIds)
        uvIds.append(firstUV + id);
    for (const float u : piece.uValues)
        uValues.append(texture.placeU(u));
    for (const float v : piece.vValues)
        vValues.append(texture.placeV(v));
}
