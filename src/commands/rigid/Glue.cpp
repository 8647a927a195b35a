/*
 * Glues selected objects to a layer of a control surface and sets the solver option of objects
 * glued before. glueObjects() goes from the layer to its DevudSurface, finds or builds the layer's
 * object group and GlueSolver, and gives each piece a holder transform below the group.
 * PieceWiring then joins body, GlueSolver, glue object and VoSolver, and the glue object's output
 * moves the holder. Group and GlueSolver are looked up again on later runs, so further pieces join
 * the same network.
 */
#include "commands/rigid/VoRigidHook.h"

#include "commands/kit/Search.h"
#include "commands/rigid/SolverLinks.h"
#include "core/node/Mel.h"
#include "core/node/TypeIds.h"

#include <algorithm>
#include <string_view>

namespace {

/// That of the last of the transform's surfaces and curves that comes from one.
SceneNode devudSurfaceOf(const SceneNode& layer)
{
    SceneNode last;
    for (const SceneNode& child : layer.children()) {
        if (!child.is(MFn::kNurbsSurface) && !child.is(MFn::kNurbsCurve))
            continue;
        if (const SceneNode found =
                findUpstream(sourceNode(child["create"]), depthFirst, ofType(TypeIds::devudSurface)))
            last = found;
    }
    return last;
}

/// Only the end of a name tells a node's role: the rest is the user's.
SceneNode glueGroupOf(const SceneNode& layer)
{
    for (const SceneNode& child : layer.children()) {
        const MString name = child.name();
        const std::string_view text = name.asChar();
        // Without an underscore rfind() gives npos, and adding 1 wraps to 0, so the whole name is
        // searched. "wall_gObjects1" matches by "gObjects1"; "Objects_old" does not, because only
        // "old" is looked at.
        if (child.is(MFn::kTransform) && text.find("Objects", text.rfind('_') + 1) != std::string_view::npos)
            return child;
    }
    return {};
}

/// Judged by the first child and what lies below that.
bool holdsGeometry(const SceneNode& transform, const SceneNode& layer)
{
    const SceneNodes children = transform.children();
    const auto isGeometry = [&](const SceneNode& node) {
        // A NURBS surface directly below the layer is the layer's own shape, so it does not count
        // as geometry to glue.
        return node.is(MFn::kMesh) || (node.is(MFn::kNurbsSurface) && node.parent() != layer);
    };
    return !children.empty() && (isGeometry(children[0]) || std::ranges::any_of(descendants(children[0]), isGeometry));
}

SceneNodes selectedPieces(const SceneNode& layer)
{
    // These would end up below themselves.
    SceneNodes carriers = {glueGroupOf(layer)};
    // The layer, its ancestors and its object group must not be pieces, because pieces are
    // parented into that group.
    for (SceneNode node = layer; node.isDag() && !node.is(MFn::kWorld); node = node.parent())
        carriers.push_back(node);

    SceneNodes pieces;
    // A transform whose matrix feeds a GlueSolver already is left out, as are intermediate nodes.
    for (const SceneNode& item : selectedNodes())
        if (canBecomeBody(item) && !firstDestination(item["matrix"], TypeIds::glueSolver) && !item.isIntermediate() &&
            holdsGeometry(item, layer) && std::ranges::find(carriers, item) == carriers.end())
            pieces.push_back(item);
    return pieces;
}

SceneNode buildGlueParticleNetwork(Network& network, const MString& prefix, const SceneNode& devudSurface,
                                   const SceneNode& group)
{
    const SceneNode particles = network.addParticles(group, prefix + "_gParticle#", prefix + "_gParticleShape#");
    const SceneNode glueSolver = network.addParticleSolver(TypeIds::glueSolver, group.parent(), particles);
    network.wire(sourceNode(devudSurface["Source"])("worldSpace", 0), glueSolver["SourceCG"]);
    // Targets keep their index: the first layer shape on Target[0] goes to TargetCG[0], that on
    // Target[1] to TargetCG[1].
    for (const unsigned target : {0, 1})
        network.wire(firstLayerShape(devudSurface, target)("worldSpace", 0), glueSolver("TargetCG", target));
    // Committed at once, so the solver's own connections exist before the pieces are wired to it.
    network.commit();
    return glueSolver;
}

/// Leads pieces through a GlueSolver and a VoSolver, and into the control surface's recording if it has one.
class PieceWiring {
public:
    // One object has to serve all pieces of a run, since their connections stay queued until the
    // end. With InDetailInfo 0 and 1 taken, three pieces get 2, 3 and 4; a new object for each
    // would hand out 2 every time. The handler may be null, and then its counter is not used.
    PieceWiring(Network& network, const SceneNode& glueSolver, const SceneNode& solver, const SceneNode& handler)
        : m_network(network), m_glueSolver(glueSolver), m_solver(solver), m_handler(handler),
          m_glueIndices(glueSolver["InDetailInfo"]), m_solverSlots(solver["InDetailInfo"]),
          m_recordSlots(handler["RecordIndex"])
    {
    }

    /// The holder is the transform that the simulation moves, and the piece with it.
    void wire(const SceneNode& transform, const SceneNode& holder)
    {
        const SceneNode body = addBody(transform);
        // An index is free when its input is unconnected, but its outputs may still drive the
        // nodes of an earlier piece. Those are cut below, or the new piece would move them as
        // well.
        const GluedPiece piece{m_glueSolver, m_glueIndices.take(), m_network.addNode(TypeIds::glueObject)};
        const SolverSlot slot{m_solver, m_solverSlots.take()};

        // A deleted body leaves its outputs wired.
        for (const MPlug& output :
             {piece["OutDetailInfo"], piece["OutTranslate"], piece["OutRotate"], slot["OutDetailInfo"]})
            for (const MPlug& destination : destinationPlugs(output))
                m_network.cut(output, destination);

        wireAll(m_network, piece.glueLink(body));
        wireAll(m_network, piece.solverLink(slot));
        wireMover(piece.glueObject, holder);
    }

private:
    SceneNode addBody(const SceneNode& transform)
    {
        const SceneNode body = m_network.addNode(TypeIds::voRigidBody);
        // The local matrix leaves out the holder above the piece. The holder is driven by this
        // network's result, so a world matrix would feed the simulated motion back into the body.
        m_network.wire(transform["matrix"], body["GeometryMatrix"]);
        m_network.wire(transform["rotatePivot"], body["GeometryShapeRotPivot"]);
        wireAll(m_network, shapeLinks(transform, body));
        m_network.wire(sceneTime(), body["Time"]);
        return body;
    }

    void wireMover(const SceneNode& glueObject, const SceneNode& holder)
    {
        // Without a handler the piece is simulated all the same, just not wired for recording.
        if (m_handler) {
            m_network.wire(m_handler["RecordInfo"], glueObject["RecordInfo"]);
            m_network.wire(m_handler("RecordIndex", m_recordSlots.take()), glueObject["RecordIndex"]);
        }
        m_network.wire(sceneTime(), glueObject["Time"]);
        // The simulation drives the holder, which leaves the piece's own translate and rotate
        // unconnected.
        m_network.wire(glueObject["OutTranslate"], holder["translate"]);
        m_network.wire(glueObject["OutRotate"], holder["rotate"]);
    }

    Network& m_network;
    SceneNode m_glueSolver;
    SceneNode m_solver;
    SceneNode m_handler;
    FreeIndices m_glueIndices;
    FreeIndices m_solverSlots;
    FreeIndices m_recordSlots;
};

} // namespace

void VoRigidHook::glueObjects(const MString& layerName)
{
    const SceneNode layer = requireDagNode(layerName);
    if (!layer)
        return;
    const SceneNode devudSurface = devudSurfaceOf(layer);
    // A layer without a DevudSurface has no source either, so the single test below catches both
    // cases and the message tells them apart.
    const SceneNode source = sourceNode(devudSurface["Source"]);
    if (!source)
        return fail(devudSurface ? "its control surface has lost its source surface"
                                 : "that is no layer transform of a control surface");

    const SceneNode solver = currentSolver();
    const SceneNodes pieces = selectedPieces(layer);
    if (pieces.empty())
        return reportNothingSelected("transforms of meshes or NURBS surfaces that are no rigid bodies yet");

    // The user's prefix wins; otherwise the pieces are named after the transform of the source
    // surface.
    const MString prefix = m_prefix.value_or(source.parent().name());
    SceneNode group = glueGroupOf(layer);
    if (!group)
        group = m_network.addDagNode("transform", layer, layer.name() + "_Objects#");
    // Runs for a group that was found as well as for a new one. The new name must keep "Objects"
    // after its last underscore, or glueGroupOf() would miss the group next time and a second one
    // would be made.
    group.rename(prefix + "_gObjects#");
    // A GlueSolver that the layer's message feeds is used again, and PieceWiring continues at its
    // free indices.
    SceneNode glueSolver = firstDestination(layer["message"], TypeIds::glueSolver);
    if (!glueSolver)
        glueSolver = buildGlueParticleNetwork(m_network, prefix, devudSurface, group);

    PieceWiring wiring(m_network, glueSolver, solver,
                       firstDestination(devudSurface["message"], TypeIds::devudDataHandler));
    for (const SceneNode& piece : pieces) {
        const SceneNode holder = m_network.addDagNode("transform", group, prefix + "_gObj#");
        appendToResult(holder.name());
        wiring.wire(piece, holder);
        // The command is queued as text, so the nodes are given by full path: a short name could
        // fit several nodes.
        m_network.dag.commandToExecute("parent " + melQuote(piece.address()) + " " + melQuote(holder.address()));
    }
    m_network.commit();
}

void VoRigidHook::setGlueSolver(const MString& name, int option)
{
    // The layer's message leads to its GlueSolvers, and the node behind each connected input gets
    // the option. Inputs are followed back one connection only. The values are set directly and
    // not queued in the network, so no commit is needed.
    for (const SceneNode& glueSolver : destinationNodes(requireNode(name)["message"]))
        if (glueSolver.is(TypeIds::glueSolver))
            for (const MPlug& input : connectedElements(glueSolver["InDetailInfo"]))
                sourceNode(input)["SolverOption"].setValue(option);
}
