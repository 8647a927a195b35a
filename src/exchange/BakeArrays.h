#pragma once

#include "core/geometry/FaceKind.h"

#include <maya/MDoubleArray.h>
#include <maya/MFloatArray.h>
#include <maya/MFloatVectorArray.h>
#include <maya/MIntArray.h>
#include <maya/MPointArray.h>
#include <maya/MVectorArray.h>

/// Debris piece by piece, as a DebrisSolver releases it: one entry a piece in every array.
struct BakePieceArrays {
    int pieceCount = 0;

    // Changing from frame to frame.
    MFloatVectorArray piecePositions; ///< the place at release, then where its particles or the solver put it
    MFloatVectorArray pieceRotations; ///< XYZ Euler angles in radians; zero at release
    MIntArray pieceStates;            ///< the particle events counted so far; -1 hides the piece

    // Fixed at release.
    MIntArray pieceGroups;   ///< the `DebrisType`, which is the index of the emitter's mesh group
    MIntArray pieceIds;      ///< the serial number given by the debris solver
    MDoubleArray pieceTimes; ///< release time since the animation start
    MFloatArray pieceU;      ///< the piece's centre on its source surface
    MFloatArray pieceV;
    MFloatVectorArray pieceVectors; ///< the pivot: the place one frame before release, for motion blur
};

/// One whole mesh face by face, as a Slab or a Sweep has it on its `OutMesh`.
struct BakeMeshArrays {
    bool isFaceKept(unsigned face) const { return meshFaceFlags[face] == 1; }
    FaceKind faceKind(unsigned face) const { return static_cast<FaceKind>(meshFaceKinds[face]); }

    // One entry a face.
    MIntArray meshFaceInts;  ///< the face's id: a number that stays the same from frame to frame
    MIntArray meshFaceFlags; ///< 1 kept; 0 hidden: a released piece, or a crack wall or cut cap not yet open
    MIntArray meshFaceKinds; ///< its `FaceKind`

    // One entry a vertex.
    MPointArray meshPoints;   ///< *rest* positions, for the reference mesh; the current ones travel on `OutMesh`
    MVectorArray meshVectors; ///< the producer's vertex vectors; a sweep's are zero
};
