#pragma once

#include "core/geometry/BestFitBox.h"
#include "exchange/DebrisSettings.h"

#include <maya/MFloatVector.h>
#include <maya/MMatrix.h>
#include <maya/MVector.h>
#include <maya/MVectorArray.h>

#include <array>

/// What a slab or a sweep says about a piece, besides its mesh, at the moment it lets go. Rotations are XYZ Euler
/// angles in radians.
struct ReleasedPiece {
    MVector startPosition; ///< the place at release, about which the piece turns
    MVector pivot;         ///< the place one frame *earlier*, where motion blur starts from
    MVector startVelocity; ///< length units a second
    MVector rotationStep;  ///< the spin: the first step's change of rotation
    MVector rotationRate;  ///< the angular velocity; every producer gives the spin again

    float pieceU = 0.0f; ///< the UV centre on the source surface
    float pieceV = 0.0f;
    DebrisType debrisType = DebrisType::Primary;
    MMatrix sourceMatrix; ///< the producer's transform

    ParticleMode particleMode = ParticleMode::Pair;
    MVectorArray particlePositions;   ///< where the piece's ends, and so its particles, start
    MVectorArray particleVelocities;  ///< one for each position
    MVector springAxis;               ///< from the first end to the second, in world space
    std::array<MVector, 2> endPoints; ///< the midpoints of the two ends, in world space

    bool rigidFlag = false; ///< the piece may become a rigid body
    DebrisRigidSettings rigid;
    PieceStandIn standInOption = PieceStandIn::Hull;
    MFloatVector boxHalfExtents; ///< the box that stands in for a hull
    MVector boxRotation;
    MVector boxCentre; ///< the box's offset inside the piece

    /// The box is fitted to the points only when it is the stand-in asked for.
    void setStandIn(PieceStandIn option, const MPointArray& points)
    {
        standInOption = option;
        if (option == PieceStandIn::Box)
            fitStandInBox(*this, points);
    }
};
