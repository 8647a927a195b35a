#pragma once

#include "exchange/DebrisSettings.h"
#include "exchange/ExchangeData.h"
#include "exchange/PieceMesh.h"
#include "exchange/ReleasedPiece.h"
#include "exchange/SharedValue.h"

#include <maya/MFloatArray.h>
#include <maya/MFloatVectorArray.h>
#include <maya/MIntArray.h>
#include <maya/MMatrix.h>
#include <maya/MVectorArray.h>

#include <vector>

class DebrisMeshBuilder;

/// Released pieces, one entry a piece, but for the particles and the end points.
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
    MIntArray rigidFlags; ///< 1: the piece may become a rigid body; see `mayBecomeRigid` and `becomesRigid`
    std::vector<PieceStandIn> standInOptions;
    MFloatVectorArray boxHalfExtents;
    MVectorArray boxRotations;
    MVectorArray boxCentres;

    MVectorArray particlePositions; ///< one entry a particle
    MVectorArray particleVelocities;
    MVectorArray endPoints; ///< two entries a piece

    std::vector<SharedValue<PieceMesh>> pieceMeshes; ///< one a piece, shared with every copy

    /// Whether the producer lets a rigid-body solver take the piece.
    bool mayBecomeRigid(unsigned piece) const { return rigidFlags[piece] == 1; }

    /// Whether a rigid-body solver is to take the piece: it may, and it flies on particles until then.
    bool becomesRigid(unsigned piece) const
    {
        return particleModes[piece] > ParticleMode::None && mayBecomeRigid(piece);
    }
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
