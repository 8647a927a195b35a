#pragma once

#include "debris/DebrisEmitPiece.h"
#include "debris/PieceCursor.h"
#include "exchange/ArrayRuns.h"

/// Takes the piece that begins at the cursor, and moves the cursor behind it.
template <class Bake>
DebrisEmitPiece takePiece(const Bake& bake, unsigned entry, PieceCursor& at)
{
    DebrisEmitPiece piece;
    piece.id = bake.pieceIds[entry];
    piece.debrisType = bake.pieceGroups[entry];
    piece.releaseFrame = bake.pieceTimes[entry];
    piece.pieceU = bake.pieceU[entry];
    piece.pieceV = bake.pieceV[entry];
    piece.pivot = bake.pieceVectors[entry];

    const PieceCursor size = sizeOfBakedPiece(bake, entry, at);
    const auto single = [](const auto& v) { return MFloatVector(float(v.x), float(v.y), float(v.z)); };
    for (unsigned i = at.points; i < at.points + size.points; ++i) {
        piece.points.append(MFloatPoint(single(bake.points[i])));
        piece.restPoints.append(MFloatPoint(single(bake.referencePoints[i])));
        piece.pointVectors.append(single(bake.normals[i]));
    }
    appendRun(piece.polygonVertexCounts, bake.polygonVertexCounts, at.polygons, size.polygons);
    appendRun(piece.polygonTags, bake.polygonInts, at.polygons, size.polygons);
    appendRun(piece.connects, bake.polygonConnects, at.connects, size.connects);
    appendRun(piece.uValues, bake.uValues, at.uvs, size.uvs);
    appendRun(piece.vValues, bake.vValues, at.uvs, size.uvs);
    appendRun(piece.uvCounts, bake.polygonUVCounts, at.polygons, size.polygons);
    appendRun(piece.uvIds, bake.uvIds, at.uvIds, size.uvIds);
    at += size;
    return piece;
}
