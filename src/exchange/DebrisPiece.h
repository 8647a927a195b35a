#pragma once

#include "exchange/DebrisSettings.h"
#include "exchange/PieceMesh.h"
#include "exchange/SharedValue.h"
#include "physics/VoHullActorModel.h"

#include <maya/MFloatVector.h>
#include <maya/MMatrix.h>
#include <maya/MVector.h>

#include <deque>
#include <memory>

class VoActor;

/// One rigid piece of debris. A DebrisSolver fills it and keeps it on its particles until the hand-over; then a
/// VoSolver gives it an actor, in place. Lengths are in scene units, rotations are XYZ Euler angles in radians.
struct DebrisPiece {
    /// Frees the record for another piece. The mesh and the material stay until that one overwrites them.
    void reset();

    int pieceIndex = 0;        ///< its serial number in the debris solver, and so its entry in the bake data
    DebrisRigidSettings rigid; ///< the producer's id, the delay and the material

    double age = 0.0;        ///< frames waited since the release
    int ageFrames = 0;       ///< `age`, truncated
    bool handedOver = false; ///< the delay is over: the piece belongs to the rigid-body solver

    SharedValue<PieceMesh> mesh; ///< in the piece's own space, shared with the bake data
    MVector sourceRotation; ///< of the producer's transform at the release; simulated rotations are given against it

    PieceStandIn standInOption = PieceStandIn::Hull;
    MFloatVector boxHalfExtents; ///< the box that stands in for a hull, placed inside the piece
    MVector boxRotation;
    MVector boxCentre;

    // The motion in world space, kept up with the particles until the hand-over.
    MVector position;
    MVector rotation;
    MMatrix orientation; ///< the piece's true rotation, not its inverse: the actor starts with it as it is
    MVector linearVelocity;
    MVector angularVelocity;

    bool actorCreated = false;    ///< the solver has made the actor, or has tried and will not try again
    std::weak_ptr<VoActor> actor; ///< the VoSolver's own; it expires with the scene it is in
    VoHullActorModel hullModel;   ///< the mesh in engine units, filled just before the actor is made and emptied after
};

/// The slots for a DebrisSolver's rigid pieces. The list never shrinks, and a piece never moves in memory.
class DebrisPieceList {
public:
    /// The number of slots, filled or not.
    int count() const { return static_cast<int>(m_pieces.size()); }

    /// Makes sure of at least that many slots.
    void grow(int slotCount);

    /// An index beyond the end grows the list.
    DebrisPiece& getPiece(int index);

    void resetAll();

private:
    std::deque<DebrisPiece> m_pieces;
};
