#pragma once

#include <maya/MDoubleArray.h>
#include <maya/MFloatArray.h>
#include <maya/MFloatPointArray.h>
#include <maya/MFloatVectorArray.h>
#include <maya/MIntArray.h>
#include <maya/MPointArray.h>
#include <maya/MVectorArray.h>

/// Fractured geometry in two sections: debris piece by piece, which a DebrisSolver fills, and one whole mesh face by
/// face, which a Slab or a Sweep fills. The parameters set the precision of the pieces' meshes.
template <class PointArray, class NormalArray>
struct BakeArrays {
    int pieceCount = 0;

    // One entry a piece, changing from frame to frame.
    MFloatVectorArray piecePositions; ///< the place at release, then where its particles or the solver put it
    MFloatVectorArray pieceRotations; ///< XYZ Euler angles in radians; zero at release
    MIntArray pieceStates;            ///< the particle events counted so far; -1 hides the piece

    // One entry a piece, fixed at release.
    MIntArray pieceGroups;        ///< the `DebrisType`, which is the index of the emitter's mesh group
    MIntArray pieceIds;           ///< the serial number given by the debris solver
    MDoubleArray pieceTimes;      ///< release time since the animation start; a `BakeFrame` counts playback steps
    MIntArray pieceVertexCounts;  ///< its entries in `points`, `referencePoints` and `normals`
    MIntArray piecePolygonCounts; ///< its faces: entries in `polygonVertexCounts` and `polygonInts`
    MIntArray pieceUVCounts;      ///< its entries in `uValues` and `vValues`
    MFloatArray pieceU;           ///< the piece's centre on its source surface
    MFloatArray pieceV;
    MFloatVectorArray pieceVectors; ///< the pivot: the place one frame before release, for motion blur

    // The pieces' meshes, one after another.
    PointArray points;             ///< as released, before any pose is applied
    PointArray referencePoints;    ///< the rest points, for the reference mesh
    NormalArray normals;           ///< one vector a point
    MIntArray polygonVertexCounts; ///< corners of each polygon
    MIntArray polygonConnects;     ///< a point for each corner, counted within its piece
    MIntArray polygonInts;         ///< the `FaceKind` of each polygon
    MFloatArray uValues;
    MFloatArray vValues;
    MIntArray polygonUVCounts; ///< UV ids of each polygon
    MIntArray uvIds;           ///< counted within their piece

    // The whole mesh on the producer's `OutMesh`, one entry a face.
    MIntArray meshFaceInts;  ///< the face's id: a number that stays the same from frame to frame
    MIntArray meshFaceFlags; ///< 1 kept; 0 hidden: a released piece, or a crack wall or cut cap not yet open
    MIntArray meshFaceKinds; ///< its `FaceKind`

    // The same mesh, one entry a vertex.
    MPointArray meshPoints;   ///< *rest* positions, for the reference mesh; the current ones travel on `OutMesh`
    MVectorArray meshVectors; ///< the producer's vertex vectors; a sweep's are zero
};

/// Bake data outside the dependency graph, as the recording and the keying hold it, in the precision of the file.
struct BakeFrame : BakeArrays<MFloatPointArray, MFloatVectorArray> {};
