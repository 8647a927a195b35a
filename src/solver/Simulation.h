#pragma once

#include "physics/VoScene.h"
#include "solver/BodyTable.h"
#include "solver/EngineUnits.h"
#include "solver/SimulatedPieces.h"

#include <memory>
#include <vector>

/// All that a solver keeps from one rebuild to the next. The scene comes first, so that the actors go before it.
struct Simulation {
    /// One debris network: the elements of that index in `DebrisNodeInfo` and `DebrisEmitInfo`.
    struct DebrisLink {
        unsigned element = 0;
        bool hasDebrisNode = false;
    };

    std::unique_ptr<VoScene> scene;
    EngineUnits units;
    double framesPerSecond = 0.0;
    float previousSeconds = 0.0f; ///< the time up to which it has been stepped

    BodyTable externals;
    BodyTable details;
    SimulatedPieces pieces;
    std::vector<DebrisLink> debrisLinks;
};
