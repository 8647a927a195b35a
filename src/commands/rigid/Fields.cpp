/*
 * Attaches a body, Slab or Sweep to a field, or detaches it, by way of a VoField node between
 * field and solver. The object's solver is looked up first, then a VoField that already joins
 * field and solver, so that objects can share one. Attaching adds the object's id to that node's
 * list, after creating the node if there is none; detaching removes only the id.
 */
#include "commands/rigid/VoRigidHook.h"

#include "commands/kit/Search.h"
#include "commands/rigid/SolverLinks.h"
#include "core/node/TypeIds.h"

namespace {

bool isField(const SceneNode& node)
{
    // A field is known by its attributes rather than its type, so any node that has both passes.
    return !node["inputData"].isNull() && !node["outputForce"].isNull();
}

bool hasBodyId(const SceneNode& node)
{
    return node.is(TypeIds::voRigidBody) || node.is(TypeIds::slab) || node.is(TypeIds::sweep);
}

/// The VoSolver that simulates a body or a producer's debris. Fields are shared between solvers, so they show no way.
SceneNode findSolverOf(const SceneNode& object)
{
    // Glue and debris solvers are restart points: once one is reached, only what lies behind it
    // can lead to the VoSolver.
    return findDownstream(
        object, depthFirst, ofType(TypeIds::voSolver),
        [](const SceneNode& node) { return node.is(TypeIds::glueSolver) || node.is(TypeIds::debrisSolver); },
        [](const SceneNode& node) { return node.is(TypeIds::voField) || isField(node); });
}

/// The plug of a node that the source feeds, or null.
MPlug plugFedOn(const SceneNode& node, const MPlug& source)
{
    // For an array input the result is the very element that is fed, which is what a later cut
    // needs.
    for (const MPlug& destination : destinationPlugs(source))
        if (node == SceneNode(destination.node()))
            return destination;
    return {};
}

/// The VoField through which a field pushes the object; failing that, the one through which it reaches the solver.
SceneNode findFieldLink(const SceneNode& field, const SceneNode& object, const SceneNode& solver)
{
    SceneNode firstToSolver;
    for (const MPlug& input : connectedElements(field["inputData"])) {
        const SceneNode link = sourceNode(input);
        if (!link.is(TypeIds::voField))
            continue;
        const bool reachesSolver = !plugFedOn(solver, link["FieldForce"]).isNull();
        // Without a solver, a VoField that lists the object is accepted wherever it leads.
        if ((reachesSolver || !solver) && !plugFedOn(link, object["rbid"]).isNull())
            return link;
        // Only remembered, since a later VoField may list the object already. If the first reaches
        // the solver and the second also lists the object, the second is returned.
        if (reachesSolver && !firstToSolver)
            firstToSolver = link;
    }
    return firstToSolver;
}

SceneNode createFieldLink(Network& network, const SceneNode& field, const SceneNode& solver)
{
    const SceneNode link = network.addNode(TypeIds::voField, "VoField#");
    const MPlug input = nextFreeElement(field["inputData"]);
    network.wire(link["FieldData"], input);
    // The force must be read at the same index as the data went in: if the VoField enters
    // inputData[1], its force comes from outputForce[1].
    network.wire(field("outputForce", input.logicalIndex()), link["FieldForce"]);
    // One slot is taken per array before the commit, so nextFreeElement() is enough and no
    // FreeIndices is needed.
    wireAll(network, fieldLink(link, {solver, nextFreeElement(solver["FieldInputData"]).logicalIndex()}));
    network.wire(sceneTime(), link["Time"]);
    return link;
}

} // namespace

void VoRigidHook::linkField(const MString& objectName, const MString& fieldName, bool attach)
{
    const SceneNode object = requireNode(objectName);
    const SceneNode field = requireNode(fieldName);
    if (!object || !field)
        return;
    if (!hasBodyId(object))
        return fail("\"" + objectName + "\" is no VoRigidBody, Slab or Sweep");
    if (!isField(field))
        return fail("\"" + fieldName + "\" is no field");

    const SceneNode solver = findSolverOf(object);
    SceneNode link = findFieldLink(field, object, solver);
    // Null both when there is no link and when the link does not list the object. Attaching twice,
    // or detaching what is not attached, therefore queues nothing.
    const MPlug listing = plugFedOn(link, object["rbid"]);
    if (attach && listing.isNull()) {
        // The current solver serves only an object that leads to none, and is asked for only when
        // a VoField has to be created, because asking may add a solver.
        if (!link)
            link = createFieldLink(m_network, field, solver ? solver : currentSolver());
        m_network.wire(object["rbid"], nextFreeElement(link["InRigidBodyIDs"]));
    } else if (!attach && !listing.isNull()) {
        m_network.cut(object["rbid"], listing);
    }
    m_network.commit();
}
