/*
 * Keeps track of the VoSolver that the commands work on. The choice is held twice, in a MEL global
 * and in a flag on the solvers, and makeCurrent() writes both. markedAsCurrent() reads them back,
 * and currentSolver() adds a solver if that yields none, so its callers need not handle an empty
 * scene.
 */
#include "commands/rigid/VoRigidHook.h"

#include "commands/kit/Search.h"
#include "core/node/Console.h"
#include "core/node/Mel.h"
#include "core/node/TypeIds.h"

#include <maya/MGlobal.h>

namespace {

MString globalAssignment(const MString& solverName)
{
    return "$VR_CURRENTRIGIDSOLVER = " + melQuote(solverName);
}

void flagAsCurrent(const SceneNode& current)
{
    // All solvers are written, not just the chosen one, so that flags left by an earlier choice
    // are cleared.
    for (const SceneNode& solver : allNodes(TypeIds::voSolver))
        solver["CurrentSolverFlag"].setValue(solver == current);
}

void makeCurrent(const SceneNode& solver, const MString& name)
{
    flagAsCurrent(solver);
    MGlobal::executeCommand(globalAssignment(name), true, true);
}

/// The global is read by printing it. Maya's print returns nothing, so the name is empty and the flags decide, which
/// also hold in a scene that was saved and opened again.
SceneNode markedAsCurrent()
{
    MString name;
    MGlobal::executeCommand("print $VR_CURRENTRIGIDSOLVER", name, true, true);
    if (const SceneNode named = SceneNode::named(name))
        return named;

    const SceneNodes solvers = allNodes(TypeIds::voSolver);
    for (const SceneNode& solver : solvers)
        if (solver["CurrentSolverFlag"].asBool())
            return solver;
    // allNodes() lists by creation, so without any flag the newest solver is used.
    return solvers.empty() ? SceneNode() : solvers.back();
}

SceneNode addSolver(Network& network)
{
    const SceneNode transform = network.addDagNode("transform", {}, "VoSolv#");
    const SceneNode solver = network.addDagNode(TypeIds::voSolver, transform, "VoSolver#");
    network.wire(sceneTime(), solver["Time"]);
    network.set(solver, "template", 1);
    network.lockTransform(transform);
    // The global is set by a command queued with the new nodes, so newSolver() has only the flags
    // left to write.
    network.settings.commandToExecute(globalAssignment(solver.name()));
    network.commit();
    return solver;
}

} // namespace

void VoRigidHook::newSolver()
{
    flagAsCurrent(addSolver(m_network));
}

void VoRigidHook::setSolver(const MString& name)
{
    const SceneNode solver = SceneNode::named(name);
    // A name that matches nothing gives a null node, which is of no type and so is refused here
    // too.
    if (solver.is(TypeIds::voSolver))
        return makeCurrent(solver, name);
    printMessage("ERROR: Solver Not Found. \n");
    fail("that is no VoSolver; name the shape, not its transform");
}

SceneNode VoRigidHook::currentSolver()
{
    SceneNode solver = markedAsCurrent();
    // The global may name any node, or the result may be null; the type test covers both.
    if (!solver.is(TypeIds::voSolver))
        solver = addSolver(m_network);
    // Writing the choice back brings the global and the flags into agreement, whichever of them
    // decided.
    makeCurrent(solver, solver.name());
    return solver;
}
