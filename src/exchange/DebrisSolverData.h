#pragma once

#include "exchange/ExchangeData.h"

#include <maya/MFloatVectorArray.h>
#include <maya/MIntArray.h>

#include <memory>

class DebrisPieceList;

/// Rigid debris on its two connections: a DebrisSolver's *request* to a VoSolver, and the VoSolver's *result* for a
/// DebrisEmit.
class DebrisSolverData : public ExchangeData<DebrisSolverData> {
public:
    static inline const MTypeId id = TypeIds::debrisSolverData;
    static constexpr const char* className = "DebrisSolverData";

    /// Keeps `pieceList`.
    void clear();

    int count = 0; ///< the pieces in use in a request's list, or the entries of a result

    // The request.
    bool hasPieces = false; ///< the debris solver has looked for rigid pieces since its rebuild; `count` may be 0
    std::shared_ptr<DebrisPieceList> pieceList; ///< copies share it, and the VoSolver updates its pieces in place

    // The result, one entry a piece.
    MFloatVectorArray positions; ///< in scene units
    MFloatVectorArray rotations; ///< XYZ Euler angles in radians
    MIntArray pieceIndices;      ///< the piece's serial number, which is its entry in the bake data
    MIntArray solverFlags;       ///< 1 when the piece has an actor; see `hasSolverPose`

    /// Whether the entry's pose is the solver's. Without an actor it means nothing.
    bool hasSolverPose(unsigned entry) const { return solverFlags[entry] == 1; }
};
