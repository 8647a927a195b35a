#include "debris/DebrisBlock.h"

#include "core/containers/IndexChecks.h"
#include "record/file/RecordReader.h"
#include "record/file/RecordWriter.h"

#include <algorithm>
#include <cstdint>

namespace {

/// How much of each kind of value the pieces have together, as the block's head gives it.
struct BlockTotals {
    int points = 0;
    int polygons = 0;
    int connects = 0;
    int uvs = 0;
    int uvCounts = 0; ///< one for each polygon
    int uvIds = 0;
};

template <class Visit>
void forEachMesh(const std::vector<DebrisEmitPiece>& pieces, Visit&& visit)
{
    for (const DebrisEmitPiece& piece : pieces)
        piece.withMesh(visit);
}

/// One value of every piece, in an array that the writer takes.
template <class Array, class Value>
Array perPiece(const std::vector<DebrisEmitPiece>& pieces, Value value)
{
    Array values;
    values.setLength(static_cast<unsigned>(pieces.size()));
    for (unsigned i = 0; i < pieces.size(); ++i)
        values[i] = value(pieces[i]);
    return values;
}

BlockTotals totalsOf(const std::vector<DebrisEmitPiece>& pieces)
{
    BlockTotals totals;
    forEachMesh(pieces, [&](const auto& mesh) {
        totals.points += static_cast<int>(mesh.pointCount());
        totals.polygons += static_cast<int>(mesh.polygonCount());
        totals.connects += static_cast<int>(mesh.connectCount());
        totals.uvs += static_cast<int>(mesh.uvCount());
        totals.uvIds += static_cast<int>(mesh.mappedUvIdCount());
    });
    totals.uvCounts = totals.polygons;
    return totals;
}

void writePerPiece(RecordWriter& out, const std::vector<DebrisEmitPiece>& pieces)
{
    using Piece = const DebrisEmitPiece&;
    out.int32s(perPiece<MIntArray>(pieces, [](Piece p) { return p.debrisType; }));
    out.int32s(perPiece<MIntArray>(pieces, [](Piece p) { return p.id; }));
    out.float64s(perPiece<MDoubleArray>(pieces, [](Piece p) { return p.releaseFrame; }));
    out.float32s(perPiece<MFloatArray>(pieces, [](Piece p) { return p.pieceU; }));
    out.float32s(perPiece<MFloatArray>(pieces, [](Piece p) { return p.pieceV; }));
    out.int32s(perPiece<MIntArray>(pieces, [](Piece p) { return static_cast<int>(p.pointCount()); }));
    out.int32s(perPiece<MIntArray>(pieces, [](Piece p) { return static_cast<int>(p.polygonCount()); }));
    out.int32s(perPiece<MIntArray>(
        pieces, [](Piece p) { return p.withMesh([](const auto& mesh) { return static_cast<int>(mesh.uvCount()); }); }));
}

void writeMeshes(RecordWriter& out, const std::vector<DebrisEmitPiece>& pieces)
{
    forEachMesh(pieces, [&](const auto& mesh) { out.int32s(mesh.polygonVertexCounts); });
    forEachMesh(pieces, [&](const auto& mesh) { out.int32s(mesh.polygonTags); });
    forEachMesh(pieces, [&](const auto& mesh) { out.int32s(mesh.polygonConnects); });
    forEachMesh(pieces, [&](const auto& mesh) {
        for (unsigned polygon = 0; polygon < mesh.polygonCount(); ++polygon)
            out.int32(mesh.uvIdCount(polygon));
    });
    forEachMesh(pieces, [&](const auto& mesh) {
        for (unsigned i = 0, count = mesh.mappedUvIdCount(); i < count; ++i)
            out.int32(mesh.uvIds[i]);
    });
    forEachMesh(pieces, [&](const auto& mesh) { out.float32s(mesh.uValues); });
    forEachMesh(pieces, [&](const auto& mesh) { out.float32s(mesh.vValues); });
    forEachMesh(pieces, [&](const auto& mesh) { out.float32Triples(mesh.points); });
    forEachMesh(pieces, [&](const auto& mesh) { out.float32Triples(mesh.restPoints); });
    forEachMesh(pieces, [&](const auto& mesh) { out.float32Triples(mesh.pointVectors); });
}

/// Whether no count of any mesh is negative, and together they make `total`.
bool addUpTo(const std::vector<StoredPieceMesh>& meshes, MIntArray StoredPieceMesh::*counts, int total)
{
    std::int64_t sum = 0;
    for (const StoredPieceMesh& mesh : meshes) {
        const MIntArray& values = mesh.*counts;
        for (unsigned i = 0; i < values.length(); ++i) {
            if (values[i] < 0)
                return false;
            sum += values[i];
        }
    }
    return sum == total;
}

int sumOf(const MIntArray& counts)
{
    int sum = 0;
    for (unsigned i = 0; i < counts.length(); ++i)
        sum += counts[i];
    return sum;
}

bool indicesAreInRange(const StoredPieceMesh& mesh)
{
    return runIsBelow(mesh.polygonConnects, 0, mesh.connectCount(), mesh.pointCount()) &&
           runIsBelow(mesh.uvIds, 0, mesh.uvIds.length(), mesh.uvCount());
}

} // namespace

void DebrisBlock::write(RecordWriter& out) const
{
    const BlockTotals totals = totalsOf(pieces);
    out.count(frameOffsets.size());
    out.int32(groupCount);
    out.count(pieces.size());
    for (const int total : {totals.points, totals.polygons, totals.connects, totals.uvs, totals.uvCounts, totals.uvIds})
        out.int32(total);
    out.offsets(frameOffsets);
    writePerPiece(out, pieces);
    writeMeshes(out, pieces);
    out.float32Triples(perPiece<MFloatVectorArray>(pieces, [](const DebrisEmitPiece& p) { return p.pivot; }));
}

/// Each piece's run of a kind of value is read into its own mesh, once the counts that size the runs are checked.
void DebrisBlock::read(RecordReader& in)
{
    const int frameCount = in.int32();
    groupCount = in.int32();
    const int count = in.int32();
    BlockTotals totals;
    for (int* total :
         {&totals.points, &totals.polygons, &totals.connects, &totals.uvs, &totals.uvCounts, &totals.uvIds})
        *total = in.int32();
    in.offsets(frameOffsets, frameCount);

    MIntArray groups, ids, pointCounts, polygonCounts, uvCounts;
    MDoubleArray times;
    MFloatArray us, vs;
    in.int32s(groups, count);
    in.int32s(ids, count);
    in.float64s(times, count);
    in.float32s(us, count);
    in.float32s(vs, count);
    in.int32s(pointCounts, count);
    in.int32s(polygonCounts, count);
    in.int32s(uvCounts, count);
    in.require(addsUpTo(pointCounts, totals.points) && addsUpTo(polygonCounts, totals.polygons) &&
               addsUpTo(uvCounts, totals.uvs) && totals.uvCounts == totals.polygons);

    std::vector<StoredPieceMesh> meshes(in.ok() ? static_cast<unsigned>(count) : 0);
    const auto readEach = [&](auto readRun) {
        for (unsigned k = 0; k < meshes.size(); ++k)
            readRun(meshes[k], k);
    };
    readEach([&](StoredPieceMesh& mesh, unsigned k) { in.int32s(mesh.polygonVertexCounts, polygonCounts[k]); });
    readEach([&](StoredPieceMesh& mesh, unsigned k) { in.int32s(mesh.polygonTags, polygonCounts[k]); });
    in.require(addUpTo(meshes, &StoredPieceMesh::polygonVertexCounts, totals.connects));
    readEach(
        [&](StoredPieceMesh& mesh, unsigned) { in.int32s(mesh.polygonConnects, sumOf(mesh.polygonVertexCounts)); });
    readEach([&](StoredPieceMesh& mesh, unsigned k) { in.int32s(mesh.polygonUvCounts, polygonCounts[k]); });
    in.require(addUpTo(meshes, &StoredPieceMesh::polygonUvCounts, totals.uvIds));
    readEach([&](StoredPieceMesh& mesh, unsigned) { in.int32s(mesh.uvIds, sumOf(mesh.polygonUvCounts)); });
    readEach([&](StoredPieceMesh& mesh, unsigned k) { in.float32s(mesh.uValues, uvCounts[k]); });
    readEach([&](StoredPieceMesh& mesh, unsigned k) { in.float32s(mesh.vValues, uvCounts[k]); });
    readEach([&](StoredPieceMesh& mesh, unsigned k) { in.float32Triples(mesh.points, pointCounts[k]); });
    readEach([&](StoredPieceMesh& mesh, unsigned k) { in.float32Triples(mesh.restPoints, pointCounts[k]); });
    readEach([&](StoredPieceMesh& mesh, unsigned k) { in.float32Triples(mesh.pointVectors, pointCounts[k]); });
    MFloatVectorArray pivots;
    in.float32Triples(pivots, count);

    for (const int offset : frameOffsets)
        in.require(offset >= 0 && offset < in.position());
    in.require(in.ok() && std::ranges::all_of(meshes, indicesAreInRange) &&
               runIsBelow(ids, 0, ids.length(), ids.length()));

    pieces.clear();
    for (unsigned k = 0; in.ok() && k < meshes.size(); ++k) {
        DebrisEmitPiece& piece = pieces.emplace_back();
        piece.id = ids[k];
        piece.debrisType = groups[k];
        piece.releaseFrame = times[k];
        piece.pieceU = us[k];
        piece.pieceV = vs[k];
        piece.pivot = pivots[k];
        piece.mesh.emplace<SharedValue<StoredPieceMesh>>() = std::move(meshes[k]);
    }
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
