/*
 * Connects debris and glue networks that already exist to the current VoSolver, either all in the
 * scene or those that named objects lead to. Both commands use an Attacher, which tests each
 * network, takes a free slot and queues the links; its destructor commits them all together. For
 * named objects, requestsFor() first turns names into distinct networks, and the outcome of each
 * attachment then decides what is printed and what counts as a failure.
 */
#include "commands/rigid/VoRigidHook.h"

#include "commands/kit/Search.h"
#include "commands/rigid/SolverLinks.h"
#include "core/node/Console.h"
#include "core/node/TypeIds.h"

#include <maya/MGlobal.h>
#include <maya/MStringArray.h>

#include <string>
#include <unordered_set>

namespace {

// AlreadyMade is reported for a named object but is no failure: the connection asked for is there.
enum class Attachment { Made, AlreadyMade, NoEmitter, NoGlueSolver, NoGlueObject };

/// Wires networks to the free slots of a solver. The scene is frozen while it lives.
class Attacher {
public:
    // The two slot counters live as long as the attacher, so networks queued one after another get
    // different slots although none of them is connected yet.
    Attacher(Network& network, const SceneNode& solver)
        : m_network(network), m_solver(solver), m_debrisSlots(solver["DebrisNodeInfo"]),
          m_glueSlots(solver["InDetailInfo"])
    {
        m_freeze.freeze(Freeze::Reach::AllNodes);
    }
    Attacher(const Attacher&) = delete;
    ~Attacher()
    {
        // The queued links have to be made before the unfreeze, or the nodes would be live while
        // they are being connected.
        m_network.commit();
        m_freeze.unfreeze(Freeze::Reach::AllNodes);
    }

    Attachment attachDebris(const SceneNode& debrisSolver)
    {
        if (debrisSolver["DebrisSolverInfo"].isConnected())
            return Attachment::AlreadyMade;
        const SceneNode emitter = firstDestination(debrisSolver["BakeInfo"]);
        if (!emitter)
            return Attachment::NoEmitter;
        // The slot is taken only after both tests, so a network that is turned down uses up no
        // index.
        wireAll(m_network, debrisLink(debrisSolver, {m_solver, m_debrisSlots.take()}, emitter));
        return Attachment::Made;
    }

    Attachment attachPiece(const SceneNode& glueSolver, unsigned index)
    {
        // The index picks one piece of the GlueSolver, and its glue object is the first node that
        // OutTranslate feeds at that index.
        const GluedPiece piece{glueSolver, index, firstDestination(glueSolver("OutTranslate", index))};
        // This comes before the test for a glue object, so a piece that is already wired counts as
        // such even when it has none.
        if (piece["OutDetailInfo"].isConnected())
            return Attachment::AlreadyMade;
        if (!piece.glueObject)
            return Attachment::NoGlueObject;
        wireAll(m_network, piece.solverLink({m_solver, m_glueSlots.take()}));
        return Attachment::Made;
    }

    Attachment attachBody(const SceneNode& body)
    {
        // Only the first connection is looked at. A body that feeds a VoSolver as an external body
        // therefore ends as NoGlueSolver. For a glued one, the element it enters gives the piece:
        // a body on element 3 is piece 3.
        const std::vector<MPlug> inputs = destinationPlugs(body["RigidBodyInfo"]);
        if (inputs.empty() || !SceneNode(inputs[0].node()).is(TypeIds::glueSolver))
            return Attachment::NoGlueSolver;
        return attachPiece(inputs[0].node(), inputs[0].logicalIndex());
    }

private:
    Network& m_network;
    SceneNode m_solver;
    FreeIndices m_debrisSlots;
    FreeIndices m_glueSlots;
    Freeze m_freeze;
};

/// The DebrisSolver or VoRigidBody that an object belongs to.
SceneNode attachableNodeOf(const SceneNode& object)
{
    const auto isAttachable = [](const SceneNode& node) {
        return node.is(TypeIds::debrisSolver) || node.is(TypeIds::voRigidBody);
    };
    // Downstream has precedence; upstream is tried only if nothing lies that way. The object
    // itself is tested first, so naming a DebrisSolver or VoRigidBody directly works too.
    const SceneNode found = findDownstream(object, depthFirst, isAttachable);
    return found ? found : findUpstream(object, depthFirst, isAttachable);
}

const char* complaintAbout(Attachment attachment)
{
    switch (attachment) {
    // Made and NoGlueObject fall to the default and print nothing here; the caller still counts
    // NoGlueObject as refused.
    case Attachment::AlreadyMade:
        return " already connected to Solver \n";
    case Attachment::NoEmitter:
        return " missing bake node \n";
    case Attachment::NoGlueSolver:
        return " not connected to VoGlueSolverNode \n";
    default:
        return nullptr;
    }
}

void complain(const MString& name, const char* text)
{
    MGlobal::displayInfo("ERROR: " + name + text);
    printMessage("ERROR: ", name, text);
}

struct Request {
    MString name; ///< as the user gave it
    SceneNode node;
};

/// One for each network that the names lead to, the debris first. Names that lead to none go to `refused`.
std::vector<Request> requestsFor(const MStringArray& names, std::vector<MString>& refused)
{
    std::vector<Request> debris;
    std::vector<Request> bodies;
    std::unordered_set<std::string> listed;
    for (unsigned i = 0; i < names.length(); ++i) {
        const SceneNode object = SceneNode::named(names[i]);
        const SceneNode node = attachableNodeOf(object);
        if (!object)
            printMessage("ERROR: ", names[i], "  Not Found! \n"); // two spaces, as it has always been printed
        else if (!node)
            complain(names[i], " has no GlueSolverNode or DebrisNode \n");

        if (!node)
            refused.push_back(names[i]);
        else if (listed.insert(node.name().asChar()).second)
            (node.is(TypeIds::debrisSolver) ? debris : bodies).push_back({names[i], node});
    }
    debris.insert(debris.end(), bodies.begin(), bodies.end());
    return debris;
}

} // namespace

void VoRigidHook::attachSolvers()
{
    // currentSolver() is evaluated before the constructor freezes the scene, so a solver that it
    // has to add is committed beforehand.
    Attacher attacher(m_network, currentSolver());
    // The outcomes are dropped on purpose of a sweep over the scene: networks that are attached
    // already or incomplete are passed over silently.
    for (const SceneNode& debrisSolver : allNodes(TypeIds::debrisSolver))
        attacher.attachDebris(debrisSolver);
    for (const SceneNode& glueSolver : allNodes(TypeIds::glueSolver))
        for (const MPlug& translation : connectedElements(glueSolver["OutTranslate"]))
            attacher.attachPiece(glueSolver, translation.logicalIndex());
}

void VoRigidHook::attachObjectsToSolver(const MArgDatabase& flags)
{
    m_operation = "-attachObjectToSolver";
    MStringArray names;
    if (!flags.getObjects(names)) {
        printMessage("ERROR: Could not parse object list \n");
        return fail("cannot read the names of the objects");
    }

    std::vector<MString> refused;
    Attacher attacher(m_network, currentSolver());
    // `refused` already holds the names that lead nowhere when the loop starts, and the loop adds
    // those whose network is incomplete. A refusal does not stop it, so the remaining networks are
    // still wired.
    for (const auto& [name, node] : requestsFor(names, refused)) {
        const Attachment outcome =
            node.is(TypeIds::debrisSolver) ? attacher.attachDebris(node) : attacher.attachBody(node);
        if (const char* text = complaintAbout(outcome))
            complain(name, text);
        if (outcome != Attachment::Made && outcome != Attachment::AlreadyMade)
            refused.push_back(name);
    }
    for (const MString& name : refused)
        fail("\"" + name + "\" leads to no complete debris or glue network");
}
