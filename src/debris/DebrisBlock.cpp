#include "debris/DebrisBlock.h"

#include "core/containers/IndexChecks.h"
#include "debris/PieceCursor.h"
#include "record/file/RecordReader.h"
#include "record/file/RecordWriter.h"

namespace {

bool countsAddUp(const BakeFrame& frame)
{
    const PieceCursor end = endOfBake(frame);
    return addsUpTo(frame.pieceVertexCounts, end.points) && addsUpTo(frame.piecePolygonCounts, end.polygons) &&
           addsUpTo(frame.pieceUVCounts, end.uvs) && addsUpTo(frame.polygonVertexCounts, end.connects) &&
           addsUpTo(frame.polygonUVCounts, end.uvIds) && frame.polygonUVCounts.length() == end.polygons;
}

bool indicesAreInRange(const BakeFrame& frame)
{
    const unsigned count = frame.pieceIds.length();
    PieceCursor at;
    for (unsigned piece = 0; piece < count; ++piece) {
        const PieceCursor size = sizeOfBakedPiece(frame, piece, at);
        if (!runIsBelow(frame.polygonConnects, at.connects, size.connects, size.points) ||
            !runIsBelow(frame.uvIds, at.uvIds, size.uvIds, size.uvs))
            return false;
        at += size;
    }
    return runIsBelow(frame.pieceIds, 0, count, count);
}

} // namespace

void DebrisBlock::write(RecordWriter& out) const
{
    const PieceCursor end = endOfBake(pieces);
    out.count(frameOffsets.size());
    out.int32(groupCount);
    out.int32(pieces.pieceCount);
    for (const unsigned total :
         {end.points, end.polygons, end.connects, end.uvs, pieces.polygonUVCounts.length(), end.uvIds})
        out.count(total);
    out.offsets(frameOffsets);

    out.int32s(pieces.pieceGroups);
    out.int32s(pieces.pieceIds);
    out.float64s(pieces.pieceTimes);
    out.float32s(pieces.pieceU);
    out.float32s(pieces.pieceV);
    out.int32s(pieces.pieceVertexCounts);
    out.int32s(pieces.piecePolygonCounts);
    out.int32s(pieces.pieceUVCounts);

    out.int32s(pieces.polygonVertexCounts);
    out.int32s(pieces.polygonInts);
    out.int32s(pieces.polygonConnects);
    out.int32s(pieces.polygonUVCounts);
    out.int32s(pieces.uvIds);
    out.float32s(pieces.uValues);
    out.float32s(pieces.vValues);
    out.float32Triples(pieces.points);
    out.float32Triples(pieces.referencePoints);
    out.float32Triples(pieces.normals);
    out.float32Triples(pieces.pieceVectors);
}

void DebrisBlock::read(RecordReader& in)
{
    const int frameCount = in.int32();
    groupCount = in.int32();
    const int count = pieces.pieceCount = in.int32();
    const int points = in.int32();
    const int polygons = in.int32();
    const int connects = in.int32();
    const int uvs = in.int32();
    const int uvCounts = in.int32();
    const int uvIds = in.int32();
    in.offsets(frameOffsets, frameCount);

    in.int32s(pieces.pieceGroups, count);
    in.int32s(pieces.pieceIds, count);
    in.float64s(pieces.pieceTimes, count);
    in.float32s(pieces.pieceU, count);
    in.float32s(pieces.pieceV, count);
    in.int32s(pieces.pieceVertexCounts, count);
    in.int32s(pieces.piecePolygonCounts, count);
    in.int32s(pieces.pieceUVCounts, count);

    in.int32s(pieces.polygonVertexCounts, polygons);
    in.int32s(pieces.polygonInts, polygons);
    in.int32s(pieces.polygonConnects, connects);
    in.int32s(pieces.polygonUVCounts, uvCounts);
    in.int32s(pieces.uvIds, uvIds);
    in.float32s(pieces.uValues, uvs);
    in.float32s(pieces.vValues, uvs);
    in.float32Triples(pieces.points, points);
    in.float32Triples(pieces.referencePoints, points);
    in.float32Triples(pieces.normals, points);
    in.float32Triples(pieces.pieceVectors, count);

    for (const int offset : frameOffsets)
        in.require(offset >= 0 && offset < in.position());
    in.require(in.ok() && countsAddUp(pieces) && indicesAreInRange(pieces));
}

void writeFrameRecord(RecordWriter& out, const PiecePoses& poses)
{
    out.count(poses.count());
    out.float32Triples(poses.positions);
    out.float32Triples(poses.rotations);
    out.int32s(poses.stateIntegers);
}

PiecePoses readFrameRecord(RecordReader& in)
{
    PiecePoses poses;
    const int count = in.int32();
    in.float32Triples(poses.positions, count);
    in.float32Triples(poses.rotations, count);
    in.int32s(poses.stateIntegers, count);
    return poses;
}
