#pragma once

#include <maya/MFloatArray.h>
#include <maya/MFloatPointArray.h>
#include <maya/MFloatVector.h>
#include <maya/MFloatVectorArray.h>
#include <maya/MIntArray.h>

/// One piece of debris as it was released: its mesh around its own origin, with indices counted within the piece.
struct DebrisEmitPiece {
    int id = 0;              ///< its serial number, which indexes the poses
    int debrisType = 0;      ///< the group that holds it
    double releaseFrame = 0; ///< playback steps since the animation start
    float pieceU = 0;        ///< where it lay on its source surface
    float pieceV = 0;
    MFloatVector pivot; ///< its place one frame before the release, from which motion blur draws it

    MFloatPointArray points;
    MFloatPointArray restPoints;    ///< for the reference mesh
    MFloatVectorArray pointVectors; ///< normals; zero where Maya's own will do
    MIntArray polygonVertexCounts;
    MIntArray connects;
    MIntArray polygonTags; ///< the `FaceKind` of each polygon
    MFloatArray uValues;
    MFloatArray vValues;
    MIntArray uvCounts; ///< one for each polygon
    MIntArray uvIds;
};
