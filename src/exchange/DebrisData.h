#pragma once

#include "exchange/DebrisSettings.h"
#include "exchange/ExchangeData.h"
#include "exchange/ReleasedPiece.h"

#include <maya/MFloatArray.h>
#include <maya/MFloatVectorArray.h>
#include <maya/MIntArray.h>
#include <maya/MMatrix.h>
#include <maya/MPointArray.h>
#include <maya/MVectorArray.h>

#include <vector>

class DebrisMeshBuilder;

/// Released pieces, flattened. The meshes lie one after another; the per-piece counts say how much is whose.
struct DebrisArrays {
    int count = 0;

    // One entry a piece; `ReleasedPiece` gives the meanings.
    MFloatArray pieceU;
    MFloatArray pieceV;
    MVectorArray startPosition;
    MVectorArray pivot;
    MVectorArray startVelocity;
    MVectorArray rotationStep;
    MVectorArray rotationRate;
    MVectorArray springAxis;
    std::vector<ParticleMode> particleModes;
    std::vector<DebrisType> debrisTypes;
    MIntArray rigidFlags; ///< 1: the piece may become a rigid body
    std::vector<PieceStandIn> standInOptions;
    MFloatVectorArray boxHalfExtents;
    MVectorArray boxRotations;
    MVectorArray boxCentres;

    MVectorArray particlePositions; ///< one entry a particle
    MVectorArray particleVelocities;
    MVectorArray endPoints; ///< two entries a piece

    // One entry a *piece*, unlike the mesh builders' arrays of the same names.
    MIntArray pointCounts;     ///< its entries in `points`, `restPoints` and `pointVectors`
    MIntArray polygonCounts;   ///< in `polygonVertexCounts` and `polygonTags`
    MIntArray uvCounts;        ///< in `uValues` and `vValues`
    MIntArray uvPolygonCounts; ///< in `polygonUvCounts`
    MIntArray extraCounts;     ///< in `extraInts`

    MPointArray points;
    MPointArray restPoints;        ///< the points of the reference mesh
    MVectorArray pointVectors;     ///< the normals
    MIntArray polygonVertexCounts; ///< corners of each polygon
    MIntArray polygonTags;         ///< the `FaceKind` of each polygon
    MIntArray polygonConnects;     ///< a point for each corner, counted within its piece
    MFloatArray uValues;
    MFloatArray vValues;
    MIntArray polygonUvCounts; ///< UV ids of each polygon
    MIntArray uvIds;           ///< counted within their piece
    MIntArray extraInts;       ///< the builder's `pieceInts`
};

/// Every piece that one slab or sweep released in one evaluation, on its way from `NewDebris` to a DebrisSolver.
class DebrisData : public ExchangeData<DebrisData>, public DebrisArrays {
public:
    static inline const MTypeId id = TypeIds::debrisData;
    static constexpr const char* className = "DebrisData";

    /// Takes as many points and polygons as the builder's counts say, however long its arrays are.
    void appendPiece(const ReleasedPiece& piece, const DebrisMeshBuilder& mesh);

    /// Forgets the pieces; `sourceMatrix` and `rigid` stay.
    MStatus clear();

    // One for all the pieces: the last append wins.
    MMatrix sourceMatrix;
    DebrisRigidSettings rigid;

private:
    void appendMotion(const ReleasedPiece& piece);
    void appendRigidBody(const ReleasedPiece& piece);
    void appendMesh(const DebrisMeshBuilder& mesh);
};
