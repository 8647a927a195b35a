#include "damage/MeshFrame.h"

#include "core/containers/IndexChecks.h"
#include "core/geometry/FaceKind.h"
#include "core/geometry/MeshBuilder.h"
#include "core/math/Conversions.h"
#include "exchange/ArrayRuns.h"
#include "exchange/BakeData.h"

#include <maya/MFnMesh.h>

#include <algorithm>
#include <utility>

std::optional<MeshFrame> MeshFrame::capture(MObject mesh, const BakeData& bake, const MVector& translation)
{
    MStatus isMesh;
    const MFnMesh meshFn(mesh, &isMesh);
    const auto faces = static_cast<unsigned>(meshFn.numPolygons());
    const auto vertices = static_cast<unsigned>(meshFn.numVertices());
    if (!isMesh || !bake.meshValid || bake.meshPoints.length() < vertices ||
        std::min({bake.meshFaceInts.length(), bake.meshFaceFlags.length(), bake.meshFaceKinds.length()}) < faces)
        return std::nullopt;

    MeshFrame frame;
    meshFn.getPoints(frame.points, MSpace::kObject);
    meshFn.getVertices(frame.polygonCounts, frame.polygonConnects);
    meshFn.getUVs(frame.uValues, frame.vValues);
    meshFn.getAssignedUVs(frame.uvCounts, frame.uvIds);

    frame.translation = translation;
    frame.vectors = bake.meshVectors;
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
    const unsigned faces = visible.bitCount();
    return refPoints.length() == points.length() && faceIds.length() == faces && faceCount() == faces &&
           (uvCounts.length() == faces || uvCounts.length() == 0) &&
           addsUpTo(polygonCounts, polygonConnects.length()) && addsUpTo(uvCounts, uvIds.length()) &&
           runIsBelow(polygonConnects, 0, polygonConnects.length(), points.length()) &&
           runIsBelow(uvIds, 0, uvIds.length(), uValues.length());
}

MIntArray MeshFrame::fill(MeshBuilder& builder, bool withBorder) const
{
    builder.clear();
    builder.usesPlaceholder = false;
    builder.vertexCount = static_cast<int>(points.length());
    builder.points = points;
    builder.refPoints = refPoints;
    builder.vertexVectors = vectors;
    builder.uValues = uValues;
    builder.vValues = vValues;

    MIntArray shownIds;
    unsigned corner = 0;
    unsigned uvCorner = 0;
    for (unsigned face = 0; face < faceCount(); ++face) {
        const int uvCount = face < uvCounts.length() ? uvCounts[face] : 0;
        const unsigned firstCorner = std::exchange(corner, corner + polygonCounts[face]);
        const unsigned firstUV = std::exchange(uvCorner, uvCorner + uvCount);
        if (!visible.test(face) || (!withBorder && faceKinds[face] == static_cast<int>(FaceKind::OuterSide)))
            continue;
        ++builder.polygonCount;
        builder.faceIds.append(faceKinds[face]);
        builder.polygonCounts.append(polygonCounts[face]);
        builder.uvCounts.append(uvCount);
        appendRun(builder.polygonConnects, polygonConnects, firstCorner, corner - firstCorner);
        appendRun(builder.uvIds, uvIds, firstUV, uvCorner - firstUV);
        shownIds.append(faceIds[face]);
    }
    return shownIds;
}
