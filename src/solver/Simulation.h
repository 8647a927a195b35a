#pragma once

#include "exchange/VoExternalActor.h"
#include "physics/VoScene.h"
#include "solver/EngineUnits.h"
#include "solver/SimulatedPieces.h"

#include <maya/MDataBlock.h>
#include <maya/MObject.h>

#include <memory>
#include <unordered_map>
#include <vector>

class Inputs;

/// The bodies on one of a solver's array plugs, as they were connected at the last rebuild.
class BodyTable {
public:
    struct Entry {
        unsigned element = 0; ///< logical index
        VoExternalActor record;
    };

    void add(unsigned element, VoExternalActor record)
    {
        if (record.id >= 0)
            m_entryOfId.emplace(record.id, m_entries.size());
        m_entries.push_back({element, std::move(record)});
    }

    /// Null for an unknown id. The record need not be active.
    VoExternalActor* findById(int id)
    {
        const auto found = m_entryOfId.find(id);
        return found == m_entryOfId.end() ? nullptr : &m_entries[found->second].record;
    }

    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
    std::unordered_map<int, std::size_t> m_entryOfId;
};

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

/// An empty world in the engine that a solver's attributes choose, with their settings and gravity. Where that engine
/// is unknown, absent or fails, the world is Bullet's.
std::unique_ptr<VoScene> setupScene(const Inputs& solver, double solverScale);

/// Offers each of a solver's fields the state of the detail bodies and debris that it is attached to, and pushes them
/// with the forces that come back, all within the solver's one evaluation.
void exchangeWithFields(const MObject& solver, MDataBlock& block, Simulation& simulation);
