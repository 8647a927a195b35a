/*
 * Stores the pieces of a take column by column and rebuilds them one by one. `write` puts the
 * totals first, then one value of each kind per piece, then the mesh arrays of all pieces end to
 * end, and last the pivots. No run is marked with its length, so `read` derives each one from
 * counts read earlier and checks those against the totals before it uses them. The two must keep
 * the same order of columns. The frame records with the poses are separate, each with a single
 * count for its three arrays.
 */
#include "debris/DebrisBlock.h"

#include "core/containers/IndexChecks.h"
#include "record/file/RecordReader.h"
#include "record/file/RecordWriter.h"

#include <algorithm>
#include <cstdint>

namespace {

// A piece can hold more than one type of mesh, so visitors take `const auto&`. Calling this once
// for each column is what lays the same array of all the pieces end to end.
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

// Of the mesh sizes only points, polygons and UVs are stored for a piece. Its numbers of connects
// and UV ids follow from the counts of its polygons: polygons of 4, 4 and 3 vertices take 11
// connects.
void writePerPiece(RecordWriter& out, const std::vector<DebrisEmitPiece>& pieces)
{
    using Piece = const DebrisEmitPiece&;
    out.int32s(perPiece<MIntArray>(pieces, [](Piece p) { return p.debrisType; }));
    out.int32s(perPiece<MIntArray>(pieces, [](Piece p) { return p.id; }));
    out.float64s(perPiece<MDoubleArray>(pieces, [](Piece p) { return p.releaseFrame; }));
    out.float32s(perPiece<MFloatArray>(pieces, [](Piece p) { return p.pieceU; }));
    out.float32s(perPiece<MFloatArray>(pieces, [](Piece p) { return p.pieceV; }));
    out.int32s(perPiece<MIntArray>(pieces, [](Piece p) { return static_cast<int>(p.sizes().points); }));
    out.int32s(perPiece<MIntArray>(pieces, [](Piece p) { return static_cast<int>(p.sizes().polygons); }));
    out.int32s(perPiece<MIntArray>(pieces, [](Piece p) { return static_cast<int>(p.sizes().uvs); }));
}

void writeMeshes(RecordWriter& out, const std::vector<DebrisEmitPiece>& pieces)
{
    forEachMesh(pieces, [&](const auto& mesh) { out.int32s(mesh.polygonVertexCounts); });
    forEachMesh(pieces, [&](const auto& mesh) { out.int32s(mesh.polygonTags); });
    forEachMesh(pieces, [&](const auto& mesh) { out.int32s(mesh.polygonConnects); });
    // Written polygon by polygon, so that a mesh gives one count for each polygon. These counts
    // must add up to the ids written next, as the reader cuts the ids into pieces by them.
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
    // Wide enough that large counts from a file cannot wrap round to the expected total. Negative
    // counts are refused one by one, since 5 and -2 would add up to a believable 3 and then size
    // an array by -2.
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

// Adds in plain int, so the counts must have passed `addUpTo` first.
int sumOf(const MIntArray& counts)
{
    int sum = 0;
    for (unsigned i = 0; i < counts.length(); ++i)
        sum += counts[i];
    return sum;
}

// Indices count from 0 within their own piece and are not shifted when the pieces are joined in
// the file. They are therefore compared with the piece's own points and UVs, not with the totals.
bool indicesAreInRange(const StoredPieceMesh& mesh)
{
    return runIsBelow(mesh.polygonConnects, 0, mesh.connectCount(), mesh.pointCount()) &&
           runIsBelow(mesh.uvIds, 0, mesh.uvIds.length(), mesh.uvCount());
}

} // namespace

void DebrisBlock::write(RecordWriter& out) const
{
    // Summed before anything is written, because the totals stand ahead of the data. Two cubes
    // give 16 points, 12 polygons and 48 connects.
    PieceMeshSizes total;
    for (const DebrisEmitPiece& piece : pieces)
        total += piece.sizes();
    out.count(frameOffsets.size());
    out.int32(groupCount);
    out.count(pieces.size());
    // Every polygon has a count of UV ids, so there are as many of those as polygons.
    for (const unsigned count : {total.points, total.polygons, total.connects, total.uvs, total.polygons, total.uvIds})
        out.count(count);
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
    const int points = in.int32();
    const int polygons = in.int32();
    const int connects = in.int32();
    const int uvs = in.int32();
    const int uvCounts = in.int32();
    const int uvIds = in.int32();
    in.offsets(frameOffsets, frameCount);

    MIntArray groups, ids, pointCounts, polygonCounts, pieceUvCounts;
    MDoubleArray times;
    MFloatArray us, vs;
    in.int32s(groups, count);
    in.int32s(ids, count);
    in.float64s(times, count);
    in.float32s(us, count);
    in.float32s(vs, count);
    in.int32s(pointCounts, count);
    in.int32s(polygonCounts, count);
    in.int32s(pieceUvCounts, count);
    // `uvCounts` has to equal `polygons` because the UV counts are read below in runs of
    // `polygonCounts[k]`.
    in.require(addsUpTo(pointCounts, points) && addsUpTo(polygonCounts, polygons) && addsUpTo(pieceUvCounts, uvs) &&
               uvCounts == polygons);

    // A failure up to here leaves no meshes, so none of the `readEach` passes does anything and
    // the counts of the pieces are not used as lengths.
    std::vector<StoredPieceMesh> meshes(in.ok() ? static_cast<unsigned>(count) : 0);
    const auto readEach = [&](auto readRun) {
        for (unsigned k = 0; k < meshes.size(); ++k)
            readRun(meshes[k], k);
    };
    // Counts are summed only once they are known to add up to a total, so that no sum can overflow.
    const auto runOf = [&](const MIntArray& counts) { return in.ok() ? sumOf(counts) : 0; };
    readEach([&](StoredPieceMesh& mesh, unsigned k) { in.int32s(mesh.polygonVertexCounts, polygonCounts[k]); });
    readEach([&](StoredPieceMesh& mesh, unsigned k) { in.int32s(mesh.polygonTags, polygonCounts[k]); });
    // Has to come between the two reads: the vertex counts just read decide how many connects each
    // piece takes from the column that follows.
    in.require(addUpTo(meshes, &StoredPieceMesh::polygonVertexCounts, connects));
    readEach(
        [&](StoredPieceMesh& mesh, unsigned) { in.int32s(mesh.polygonConnects, runOf(mesh.polygonVertexCounts)); });
    readEach([&](StoredPieceMesh& mesh, unsigned k) { in.int32s(mesh.polygonUvCounts, polygonCounts[k]); });
    in.require(addUpTo(meshes, &StoredPieceMesh::polygonUvCounts, uvIds));
    readEach([&](StoredPieceMesh& mesh, unsigned) { in.int32s(mesh.uvIds, runOf(mesh.polygonUvCounts)); });
    readEach([&](StoredPieceMesh& mesh, unsigned k) { in.float32s(mesh.uValues, pieceUvCounts[k]); });
    readEach([&](StoredPieceMesh& mesh, unsigned k) { in.float32s(mesh.vValues, pieceUvCounts[k]); });
    readEach([&](StoredPieceMesh& mesh, unsigned k) { in.float32Triples(mesh.points, pointCounts[k]); });
    readEach([&](StoredPieceMesh& mesh, unsigned k) { in.float32Triples(mesh.restPoints, pointCounts[k]); });
    readEach([&](StoredPieceMesh& mesh, unsigned k) { in.float32Triples(mesh.pointVectors, pointCounts[k]); });
    MFloatVectorArray pivots;
    in.float32Triples(pivots, count);

    // By now the reader stands at the end of the block, so an offset that points there or beyond
    // is refused.
    for (const int offset : frameOffsets)
        in.require(offset >= 0 && offset < in.position());
    // Ids must lie below the number of pieces, in whatever order they come: with three pieces 2,
    // 0, 1 pass, while 3 fails.
    in.require(in.ok() && std::ranges::all_of(meshes, indicesAreInRange) &&
               runIsBelow(ids, 0, ids.length(), ids.length()));

    // Cleared even when the reader has failed, so a failed read leaves no pieces, neither old nor
    // partly filled ones. `frameOffsets` and `groupCount` have been overwritten by then.
    pieces.clear();
    for (unsigned k = 0; in.ok() && k < meshes.size(); ++k) {
        DebrisEmitPiece& piece = pieces.emplace_back();
        piece.id = ids[k];
        piece.debrisType = groups[k];
        piece.releaseFrame = times[k];
        piece.pieceU = us[k];
        piece.pieceV = vs[k];
        piece.pivot = pivots[k];
        // The arrays are moved, not copied, and `meshes` is not used again.
        piece.mesh.emplace<SharedValue<StoredPieceMesh>>() = std::move(meshes[k]);
    }
}

// The positions, rotations and state integers must all have `poses.count()` entries, since the
// reader sizes all three by that one number.
void writeFrameRecord(RecordWriter& out, const PiecePoses& poses)
{
    out.count(poses.count());
    out.float32Triples(poses.positions);
    out.float32Triples(poses.rotations);
    out.int32s(poses.stateIntegers);
}

// Returns whatever was read even if the reader failed, so the caller has to ask the reader before
// using the poses.
PiecePoses readFrameRecord(RecordReader& in)
{
    PiecePoses poses;
    const int count = in.int32();
    in.float32Triples(poses.positions, count);
    in.float32Triples(poses.rotations, count);
    in.int32s(poses.stateIntegers, count);
    return poses;
}
