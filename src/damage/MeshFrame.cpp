/*
 * Captures a live mesh with its bake data as a frame, and turns frames into builder input with
 * only the faces to be shown. A builder gets its data in one of three ways: copied from a frame
 * that stays whole, moved out of a frame that is used up, or lent, with the faces copied and the
 * vertex arrays moved until `takeBack` returns them. In each case the vertex arrays go over whole,
 * including vertices that only hidden faces use, so corner indices need no renumbering.
 */
#include "damage/MeshFrame.h"

#include "core/containers/GiveBack.h"
#include "core/containers/IndexChecks.h"
#include "core/geometry/FaceKind.h"
#include "core/geometry/MeshBuilder.h"
#include "core/math/Conversions.h"
#include "exchange/ArrayRuns.h"
#include "exchange/BakeData.h"

#include <maya/MFnMesh.h>

#include <algorithm>
#include <utility>

bool MeshFrame::canCapture(MObject mesh, const BakeData& bake)
{
    MStatus isMesh;
    const MFnMesh meshFn(mesh, &isMesh);
    const auto faces = static_cast<unsigned>(meshFn.numPolygons());
    const auto vertices = static_cast<unsigned>(meshFn.numVertices());
    // The bake arrays may be longer than the mesh needs, as `capture` reads only the first
    // entries. For 6 faces, lengths of 6, 8 and 5 give a minimum of 5, and the mesh is refused.
    return isMesh && bake.meshValid && bake.meshPoints.length() >= vertices &&
           std::min({bake.meshFaceInts.length(), bake.meshFaceFlags.length(), bake.meshFaceKinds.length()}) >= faces;
}

std::optional<MeshFrame> MeshFrame::capture(MObject mesh, const BakeData& bake, const MVector& translation)
{
    if (!canCapture(mesh, bake))
        return std::nullopt;
    const MFnMesh meshFn(mesh);
    const auto faces = static_cast<unsigned>(meshFn.numPolygons());
    const auto vertices = static_cast<unsigned>(meshFn.numVertices());

    MeshFrame frame;
    meshFn.getPoints(frame.points, MSpace::kObject);
    meshFn.getVertices(frame.polygonCounts, frame.polygonConnects);
    meshFn.getUVs(frame.uValues, frame.vValues);
    meshFn.getAssignedUVs(frame.uvCounts, frame.uvIds);

    frame.translation = translation;
    // Only a pointer is kept, so the bake data must outlive any use of this frame's normals.
    frame.liveVectors = &bake.meshVectors;
    frame.refPoints.setLength(vertices);
    for (unsigned i = 0; i < vertices; ++i)
        frame.refPoints[i] = toFloat(bake.meshPoints[i]);
    appendRun(frame.faceIds, bake.meshFaceInts, 0, faces);
    appendRun(frame.faceKinds, bake.meshFaceKinds, 0, faces);
    frame.visible = BitSet(faces);
    for (unsigned face = 0; face < faces; ++face)
        frame.visible.set(face, bake.isFaceKept(face));
    return frame;
}

bool MeshFrame::isConsistent() const
{
    // The visibility set has a bit for each face, shown or hidden, so its size is the face count
    // that the other arrays are held to. Sizes of 4 and 3, for example, need exactly 7 corners,
    // each naming an existing point. The walks over faces index by these sizes without checks of
    // their own.
    const unsigned faces = visible.bitCount();
    return refPoints.length() == points.length() && faceIds.length() == faces && faceCount() == faces &&
           (uvCounts.length() == faces || uvCounts.length() == 0) &&
           addsUpTo(polygonCounts, polygonConnects.length()) && addsUpTo(uvCounts, uvIds.length()) &&
           runIsBelow(polygonConnects, 0, polygonConnects.length(), points.length()) &&
           runIsBelow(uvIds, 0, uvIds.length(), uValues.length());
}

namespace {

/// Hands `takeFace` each face shown, with where its corners and UV ids lie in the frame, and gives their number.
template <class TakeFace>
int forShownFaces(const MeshFrame& frame, bool withBorder, TakeFace takeFace)
{
    int shown = 0;
    unsigned corner = 0;
    unsigned uvCorner = 0;
    for (unsigned face = 0; face < frame.faceCount(); ++face) {
        const int uvCount = face < frame.uvCounts.length() ? frame.uvCounts[face] : 0;
        // The running positions advance before a face can be skipped, since hidden faces still
        // take up room in the arrays. With sizes 4, 3 and 4 and the middle face hidden, the last
        // face is still found at corner 7.
        const unsigned firstCorner = std::exchange(corner, corner + frame.polygonCounts[face]);
        const unsigned firstUV = std::exchange(uvCorner, uvCorner + uvCount);
        if (!frame.visible.test(face) ||
            (!withBorder && frame.faceKinds[face] == static_cast<int>(FaceKind::OuterSide)))
            continue;
        takeFace(face, firstCorner, corner - firstCorner, firstUV, uvCorner - firstUV);
        ++shown;
    }
    return shown;
}

/// Moves `count` entries from `first` on down to `to`, which is not past `first`, and returns where the next go.
unsigned moveRunDown(MIntArray& array, unsigned first, unsigned count, unsigned to)
{
    // Copying upwards lets the runs overlap: moving 3 entries from 1 to 0 reads each entry before
    // it is overwritten.
    for (unsigned i = 0; i < count; ++i)
        array[to + i] = array[first + i];
    return to + count;
}

/// Cuts `array` to its first `length` entries and moves it to `target`, or copies them when they are less than half of
/// it, for a copy holds no more memory than it needs. Either way `array` is left empty.
void handOver(MIntArray& array, unsigned length, MIntArray& target)
{
    // Decided before the cut, which changes the length. Of 10 entries, keeping 4 makes a copy,
    // while keeping 5 moves the array.
    const bool mostlyLeftOut = length < array.length() / 2;
    array.setLength(length);
    target = mostlyLeftOut ? MIntArray(array) : std::move(array);
    giveBack(array);
}

} // namespace

MIntArray MeshFrame::fill(MeshBuilder& builder, bool withBorder) const&
{
    MIntArray shownIds = fillFaces(builder, withBorder);
    copyVertexData(builder);
    return shownIds;
}

bool MeshFrame::lend(MeshBuilder& builder, bool withBorder)
{
    // Comes before the vertex data is moved, because it takes the vertex count from the frame's
    // points. The faces are copied, so the frame keeps its topology while its vertex arrays are
    // away.
    fillFaces(builder, withBorder);
    // A placeholder would take the place of what was lent, and live normals are not the frame's to lend.
    if (builder.polygonCount == 0 || liveVectors) {
        copyVertexData(builder);
        return false;
    }
    // From here the frame's points, reference points, normals and UVs are gone until `takeBack`.
    // The result tells the caller whether that call is due.
    moveVertexData(builder);
    return true;
}

void MeshFrame::takeBack(MeshBuilder& builder)
{
    // Reverses `moveVertexData`, and is meant only for after `lend` returned true. An array that
    // the builder has freed in the meantime comes back empty.
    points = std::move(builder.points);
    refPoints = std::move(builder.refPoints);
    vectors = std::move(builder.vertexVectors);
    uValues = std::move(builder.uValues);
    vValues = std::move(builder.vValues);
}

void MeshFrame::moveVertexData(MeshBuilder& builder)
{
    builder.points = std::move(points);
    builder.refPoints = std::move(refPoints);
    builder.vertexVectors = std::move(vectors);
    builder.uValues = std::move(uValues);
    builder.vValues = std::move(vValues);
}

void MeshFrame::copyVertexData(MeshBuilder& builder) const
{
    builder.points = points;
    builder.refPoints = refPoints;
    // Live normals belong to the bake data, so the builder gets none, and whoever needs them reads
    // them from the frame.
    builder.vertexVectors = liveVectors ? MVectorArray() : vectors;
    builder.uValues = uValues;
    builder.vValues = vValues;
}

void MeshFrame::startBuilder(MeshBuilder& builder) const
{
    builder.release();
    builder.usesPlaceholder = false;
    builder.vertexCount = static_cast<int>(points.length());
}

MIntArray MeshFrame::fillFaces(MeshBuilder& builder, bool withBorder) const
{
    startBuilder(builder);
    MIntArray shownIds;
    builder.polygonCount = forShownFaces(
        *this, withBorder, [&](unsigned face, unsigned corner, unsigned corners, unsigned uv, unsigned uvs) {
            // The builder's `faceIds` receive the face kinds. The frame's own ids are returned
            // instead, in the order of the faces shown, so that a blend can find the same faces in
            // another frame.
            builder.faceIds.append(faceKinds[face]);
            builder.polygonCounts.append(polygonCounts[face]);
            builder.uvCounts.append(static_cast<int>(uvs));
            appendRun(builder.polygonConnects, polygonConnects, corner, corners);
            appendRun(builder.uvIds, uvIds, uv, uvs);
            shownIds.append(faceIds[face]);
        });
    return shownIds;
}

MIntArray MeshFrame::fill(MeshBuilder& builder, bool withBorder) &&
{
    // The vertex count is read from the points here, so this must precede the move below.
    startBuilder(builder);
    moveVertexData(builder);

    // What the faces shown have moves down over what those left out had, which the walk has passed already.
    // A frame without UVs may have no counts of them either; the builder needs one for each face.
    while (uvCounts.length() < faceCount())
        uvCounts.append(0);
    unsigned shown = 0;
    unsigned shownCorners = 0;
    unsigned shownUVs = 0;
    builder.polygonCount = forShownFaces(
        *this, withBorder, [&](unsigned face, unsigned corner, unsigned corners, unsigned uv, unsigned uvs) {
            // `shown` never exceeds `face`, so these writes hit only entries the walk has already
            // read. With sizes 4, 3 and 4 and the middle face hidden, corners 7 to 10 move down to
            // 4 to 7, leaving 2 faces and 8 corners.
            faceKinds[shown] = faceKinds[face];
            faceIds[shown] = faceIds[face];
            polygonCounts[shown] = polygonCounts[face];
            uvCounts[shown] = static_cast<int>(uvs);
            ++shown;
            shownCorners = moveRunDown(polygonConnects, corner, corners, shownCorners);
            shownUVs = moveRunDown(uvIds, uv, uvs, shownUVs);
        });
    // Cuts off the leftover tails. As in `fillFaces`, the kinds go to the builder and the ids to
    // the caller.
    handOver(faceKinds, shown, builder.faceIds);
    handOver(polygonCounts, shown, builder.polygonCounts);
    handOver(uvCounts, shown, builder.uvCounts);
    handOver(polygonConnects, shownCorners, builder.polygonConnects);
    handOver(uvIds, shownUVs, builder.uvIds);
    MIntArray shownIds;
    handOver(faceIds, shown, shownIds);
    // The face arrays are empty now, so the visibility bits would no longer match them.
    visible = BitSet();
    return shownIds;
}
