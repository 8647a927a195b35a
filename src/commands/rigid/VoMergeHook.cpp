/*
 * Moves the links of every VoSolver after the first onto the first, then deletes the others.
 * `Merger` works out the first free indices when it is made, `absorb` queues the moves and the
 * deletion of one solver, and `run` carries out the queue. Because the new links are still only
 * queued while later ones are planned, the counters in `Merger`, not the scene, tell which indices
 * are taken.
 */
#include "commands/rigid/VoMergeHook.h"

#include "commands/kit/Search.h"
#include "commands/rigid/SolverLinks.h"
#include "core/node/TypeIds.h"

#include <algorithm>

namespace {

unsigned indexAfterLastConnected(const MPlug& array)
{
    // Takes the last element for the one with the highest index. With elements 0 and 4 connected
    // the result is 5, and the gap between them stays unused.
    const std::vector<MPlug> elements = connectedElements(array);
    return elements.empty() ? 0 : elements.back().logicalIndex() + 1;
}

/// A moved piece takes one index both on the target and on its GlueSolver, so that index must be free on all of them.
unsigned firstSharedGlueIndex(const SceneNodes& solvers)
{
    unsigned first = 0;
    SceneNodes nodes = solvers;
    // Starts at 1 because the first solver's pieces stay where they are. Their GlueSolvers matter
    // only if an extra solver uses them too.
    for (std::size_t extra = 1; extra < solvers.size(); ++extra)
        for (const MPlug& input : connectedElements(solvers[extra]["InDetailInfo"]))
            if (const SceneNode source = sourceNode(input); std::ranges::find(nodes, source) == nodes.end())
                nodes.push_back(source);
    // The highest need wins: if the target is free from 3 and a GlueSolver from 7, pieces are
    // moved to 7 and up.
    for (const SceneNode& node : nodes)
        first = std::max(first, indexAfterLastConnected(node["InDetailInfo"]));
    return first;
}

/// Queues the moves of links to the first of the solvers.
class Merger {
public:
    Merger(Network& network, const SceneNodes& solvers)
        : m_network(network), m_target(solvers.front()),
          m_nextDebris(indexAfterLastConnected(m_target["DebrisNodeInfo"])), m_nextGlue(firstSharedGlueIndex(solvers)),
          m_fieldSlots(m_target["FieldInputData"])
    {
    }

    void absorb(const SceneNode& solver)
    {
        for (const MPlug& input : connectedElements(solver["DebrisNodeInfo"]))
            moveDebris({solver, input.logicalIndex()});
        for (const MPlug& input : connectedElements(solver["InDetailInfo"]))
            moveGluedPiece({solver, input.logicalIndex()});
        for (const MPlug& input : connectedElements(solver["FieldInputData"]))
            moveField({solver, input.logicalIndex()});
        // These two inputs are cut and not remade, so the target keeps whatever drives its own.
        for (const MPlug& input : {solver["Time"], solver["drawOverride"]})
            if (const MPlug source = sourcePlug(input); !source.isNull())
                m_network.cut(source, input);
        m_network.dag.deleteNode(solver.object());
    }

    /// Moves the links, then deletes the solvers. False when a link was refused.
    bool run()
    {
        // The wires run first, so that the links have left a solver before it is deleted. A
        // connection can be refused when it is queued or when the queue runs, hence the two flags
        // in the result; the solvers are deleted in either case.
        const bool allRan = m_network.wires.doIt();
        m_network.dag.doIt();
        return m_allQueued && allRan;
    }

private:
    void moveDebris(const SolverSlot& slot)
    {
        const SceneNode debrisSolver = sourceNode(slot["DebrisNodeInfo"]);
        // Debris that feeds no emitter is not moved and uses up no index.
        if (const SceneNode emitter = firstDestination(slot["DebrisEmitInfo"]))
            move(debrisLink(debrisSolver, slot, emitter),
                 debrisLink(debrisSolver, {m_target, m_nextDebris++}, emitter));
    }

    void moveGluedPiece(const SolverSlot& slot)
    {
        // The plug that feeds the slot is an element of the GlueSolver's output array, so its
        // index is the piece's index there, which may differ from the slot's. If output 4 feeds
        // slot 2 and the next shared index is 7, the piece moves to 7 on both nodes.
        const MPlug output = sourcePlug(slot["InDetailInfo"]);
        const GluedPiece piece{output.node(), output.logicalIndex(), firstDestination(slot["OutDetailInfo"])};
        const SceneNode body = sourceNode(piece["InDetailInfo"]);
        if (!piece.glueObject || !body)
            return;
        const GluedPiece moved{piece.glueSolver, m_nextGlue++, piece.glueObject};
        move(piece.glueLink(body), moved.glueLink(body));
        move(piece.solverLink(slot), moved.solverLink({m_target, moved.index}));
    }

    void moveField(const SolverSlot& slot)
    {
        const SceneNode voField = sourceNode(slot["FieldInputData"]);
        move(fieldLink(voField, slot), fieldLink(voField, {m_target, m_fieldSlots.take()}));
    }

    void move(const SolverWires& from, const SolverWires& to)
    {
        // Emitters and GlueObjects are destinations in both lists, and a Maya input takes one
        // source, so the old wires are cut before the new ones are made. The test skips wires that
        // a list names but the scene lacks.
        for (const auto& [source, destination] : from)
            if (!source.isNull() && sourcePlug(destination) == source)
                m_network.cut(source, destination);
        for (const auto& [source, destination] : to)
            if (!m_network.wires.connect(source, destination))
                m_allQueued = false;
    }

    Network& m_network;
    // Must stay declared before the counters and `m_fieldSlots`, whose initialisers read it.
    SceneNode m_target;
    unsigned m_nextDebris = 0;
    unsigned m_nextGlue = 0;
    FreeIndices m_fieldSlots;
    bool m_allQueued = true;
};

} // namespace

MStatus VoMergeHook::doIt(const MArgList&)
{
    const SceneNodes solvers = allNodes(TypeIds::voSolver);
    if (solvers.size() < 2)
        return MS::kSuccess;

    m_operation = "merging into " + solvers.front().name();
    // No return may come between this and the `unfreeze` below, so a failed merge goes on to it as
    // well.
    m_freeze.freeze(Freeze::Reach::DagNodes);
    Merger merger(m_network, solvers);
    for (std::size_t extra = 1; extra < solvers.size(); ++extra)
        merger.absorb(solvers[extra]);
    if (!merger.run())
        fail("a connection was refused, so some debris, pieces or fields have no solver now");
    m_freeze.unfreeze(Freeze::Reach::DagNodes);
    return m_outcome;
}
