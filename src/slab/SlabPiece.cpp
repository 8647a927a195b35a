/*
 * Carries out the changes to a piece's arrays that depend on their layout: opening walls, parting
 * welded vertices, placing side vertices and giving memory back in two stages.
 */
#include "slab/SlabPiece.h"

#include "core/containers/GiveBack.h"

#include <algorithm>

void SlabPiece::openWall(int edge)
{
    // With three side weights a wall has four faces, so edge 2 starts eight faces after
    // sideFaceStart().
    std::fill_n(faceFlags.begin() + sideFace(edge, 0), sideSegments(), true);
}

void SlabPiece::unshare(int point)
{
    vertexSharedIds[outline[point].vertex] = unshared;
    vertexSharedIds[below(outline[point].vertex)] = unshared;
}

void SlabPiece::interpolateSideVertices()
{
    // The running index visits the vertices in the order that sideVertex(point, row) numbers them.
    // Only side vertices are written, so the reference to the top point stays valid.
    int vertex = sideVertexStart();
    for (const SlabOutlinePoint& point : outline) {
        const MPoint& top = restPoints[point.vertex];
        const MVector drop = restPoints[below(point.vertex)] - top;
        for (const double weight : sideWeights)
            restPoints[vertex++] = top + drop * weight;
    }
}

void SlabPiece::dropMotionState()
{
    giveBack(restNormals, vertexLayers, topoBefore, topoAfter, displacement, outlineBounds, springs, outlineMarks);
}

void SlabPiece::dropGeometry()
{
    points = {};
    normals = {};
    giveBack(restPoints, restNormals, vertexSharedIds, vertexLayers, topoBefore, topoAfter, displacement);
    giveBack(vertexParams, outlineBounds, springs, uValues, vValues);
    giveBack(faceVertexCounts, faceVertices, faceUVIds, faceKinds, faceFlags, outline, outlineCracks, outlineMarks);
    giveBack(sideWeights);
}
