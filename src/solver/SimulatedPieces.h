#pragma once

#include "physics/VoActor.h"
#include "solver/EngineUnits.h"

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

class DebrisSolverData;
class VoScene;
struct DebrisPiece;

/// Owns the actors of the debris in one scene. It keeps no pointer to a piece, whose DebrisSolver may be deleted.
class SimulatedPieces {
public:
    /// Gives an actor to each piece of the request that was handed over since the last call. In a new scene, those
    /// that had one in the old scene get one again.
    void createPieceActors(const DebrisSolverData& request, VoScene& scene, const EngineUnits& units, bool isNewScene);

    /// The actors of the pieces that one Slab or Sweep released, oldest first.
    std::span<VoActor* const> ofProducer(int producerId) const;

private:
    void adopt(DebrisPiece& piece, std::shared_ptr<VoActor> actor);

    std::vector<std::shared_ptr<VoActor>> m_actors;
    std::unordered_map<int, std::vector<VoActor*>> m_actorsOfProducer;
};

/// Appends an entry to `result` for each piece of the request, with its pose if it has a live actor.
void writePiecePoses(DebrisSolverData& result, const DebrisSolverData& request, const EngineUnits& units);
