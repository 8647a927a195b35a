/*
 * Strips a scene of its simulation nodes and leaves the data handlers, switched to playing their
 * files. Sources and particles are looked up before anything is deleted, then removed only on
 * request. Evaluation of DAG nodes is blocked throughout.
 */
#include "commands/OrphanNodes.h"
#include "commands/blast/VoDevudHook.h"
#include "commands/kit/Freeze.h"
#include "commands/kit/Search.h"
#include "core/node/Console.h"
#include "core/node/PluginBusy.h"
#include "core/node/TypeIds.h"

#include <maya/MObjectHandle.h>

namespace {

constexpr int playsItsFile = 2; ///< a DevudDataHandler's `RecordFlag`

/// Keeps all DAG nodes from evaluating for as long as it lives.
class BlockedDag {
public:
    // Copying is ruled out because each copy would undo the freeze once more when it is destroyed.
    BlockedDag() { m_freeze.blockStates(Freeze::Reach::DagNodes); }
    BlockedDag(const BlockedDag&) = delete;
    BlockedDag& operator=(const BlockedDag&) = delete;
    ~BlockedDag() { m_freeze.undo(); }

private:
    Freeze m_freeze;
};

SceneNodes nodesOf(std::initializer_list<MTypeId> types)
{
    SceneNodes nodes;
    for (const MTypeId& type : types)
        for (const SceneNode& node : allNodes(type))
            nodes.push_back(node);
    return nodes;
}

void deleteRemaining(SceneNodes nodes)
{
    // Deleting one node in Maya can take others with it, so nodes collected earlier may be gone by
    // now and must not be deleted again.
    std::erase_if(nodes, [](const SceneNode& node) { return !MObjectHandle(node.object()).isValid(); });
    deleteForGood(nodes);
}

} // namespace

void VoDevudHook::cleanScene(int deletesParticles, int deletesSources)
{
    // Locals are destroyed in reverse order, so the DAG is released while the busy scope still
    // holds.
    const BusyScope busy;
    const BlockedDag blocked;

    // These can be found only through the nodes that go first.
    SceneNodes sources;
    SceneNodes particles;
    for (const SceneNode& surface : allNodes(TypeIds::devudSurface))
        sources.push_back(sourceNode(surface["Source"]));
    for (const SceneNode& solver : allNodes(TypeIds::debrisSolver))
        particles.push_back(firstDestination(solver["OutParticleForce"]).parent());

    printMessage("STARTING DEPENDENCY NODES \n");
    deleteForGood(allNodes(TypeIds::explosive));
    deleteForGood(allNodes(TypeIds::devudSurface));
    deleteForGood(nodesOf({TypeIds::sweep, TypeIds::slab, TypeIds::debrisSolver, TypeIds::glueSolver,
                           TypeIds::voRigidBody, TypeIds::voSolver}));
    // Only the value 1 asks for deletion; any other number keeps the nodes.
    if (deletesParticles == 1)
        deleteRemaining(particles);
    if (deletesSources == 1)
        deleteRemaining(sources);

    for (const SceneNode& handler : allNodes(TypeIds::devudDataHandler))
        handler["RecordFlag"].setValue(playsItsFile);
}

void VoDevudHook::fixScene()
{
    cleanOrphanNodes(OrphanedExplosives::Keep, m_network.wires);
}
