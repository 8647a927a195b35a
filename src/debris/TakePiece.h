/*
 * Builds a DebrisEmitPiece from either kind of bake: one template copies the plain values, and the
 * two overloads differ in where the mesh comes from. Live data has a mesh for each entry. A take
 * has flattened arrays, so its pieces must be taken in order from entry 0 with one cursor that
 * starts at zero.
 */
#pragma once

#include "debris/DebrisEmitPiece.h"
#include "debris/PieceCursor.h"
#include "exchange/ArrayRuns.h"
#include "exchange/BakeData.h"

namespace detail {

template <class Bake>
DebrisEmitPiece identityOf(const Bake& bake, unsigned entry)
{
    DebrisEmitPiece piece;
    piece.id = bake.pieceIds[entry];
    piece.debrisType = bake.pieceGroups[entry];
    piece.releaseFrame = bake.pieceTimes[entry];
    piece.pieceU = bake.pieceU[entry];
    piece.pieceV = bake.pieceV[entry];
    piece.pivot = bake.pieceVectors[entry];
    return piece;
}

} // namespace detail

/// Takes a piece of live bake data, which keeps its mesh where it is.
inline DebrisEmitPiece takePiece(const BakeData& bake, unsigned entry)
{
    DebrisEmitPiece piece = detail::identityOf(bake, entry);
    piece.mesh = bake.pieceMeshes[entry];
    return piece;
}

/// Takes the piece of a take that begins at the cursor, and moves the cursor behind it.
inline DebrisEmitPiece takePiece(const BakeFrame& frame, unsigned entry, PieceCursor& at)
{
    DebrisEmitPiece piece = detail::identityOf(frame, entry);
    // Measured before the cursor moves, because connects and uvIds are summed over this piece's
    // own polygons. Two quads at polygon 10 add up entries 10 and 11 of polygonVertexCounts, which
    // gives 8 connects.
    const PieceCursor size = sizeOfBakedPiece(frame, entry, at);
    StoredPieceMesh mesh;
    appendRun(mesh.points, frame.points, at.points, size.points);
    appendRun(mesh.restPoints, frame.referencePoints, at.points, size.points);
    appendRun(mesh.pointVectors, frame.normals, at.points, size.points);
    appendRun(mesh.polygonVertexCounts, frame.polygonVertexCounts, at.polygons, size.polygons);
    appendRun(mesh.polygonTags, frame.polygonInts, at.polygons, size.polygons);
    appendRun(mesh.polygonConnects, frame.polygonConnects, at.connects, size.connects);
    appendRun(mesh.uValues, frame.uValues, at.uvs, size.uvs);
    appendRun(mesh.vValues, frame.vValues, at.uvs, size.uvs);
    appendRun(mesh.polygonUvCounts, frame.polygonUVCounts, at.polygons, size.polygons);
    appendRun(mesh.uvIds, frame.uvIds, at.uvIds, size.uvIds);
    piece.mesh.emplace<SharedValue<StoredPieceMesh>>() = std::move(mesh);
    at += size;
    return piece;
}
