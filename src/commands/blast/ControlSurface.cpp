/*
 * Turns NURBS surfaces into control surfaces and adds further layers to existing ones. The source
 * shape feeds a DevudSurface, whose four `Target` elements create the shapes of a layer transform
 * parented under the source's transform. Each layer then gets its own debris network. The surface
 * part goes through `m_network` and is committed first, because the debris part in
 * `m_debrisNetwork` is parented under the layer it makes.
 */
#include "commands/blast/VoDevudHook.h"

#include "commands/kit/Search.h"
#include "core/node/Mel.h"
#include "core/node/TypeIds.h"

#include <maya/MFnTransform.h>
#include <maya/MGlobal.h>

#include <algorithm>

namespace {

// Intermediate shapes are construction history and not drawn, so the first NURBS child that is not
// one of them is taken; null when there is none.
SceneNode visibleSurfaceOf(const SceneNode& transform)
{
    for (const SceneNode& child : transform.children())
        if (child.is(MFn::kNurbsSurface) && !child.isIntermediate())
            return child;
    return {};
}

/// The shapes of the selected transforms that are no control surfaces yet.
SceneNodes selectedPlainSurfaces()
{
    SceneNodes shapes;
    for (const SceneNode& item : selectedNodes()) {
        const SceneNode shape = item.is(MFn::kTransform) ? visibleSurfaceOf(item) : SceneNode();
        // A shape is listed once even if its transform is met twice. One that already leads to a
        // DevudSurface is left out, so repeating the command does not stack a second one on it.
        if (shape && std::ranges::find(shapes, shape) == shapes.end() &&
            !findDownstream(shape, depthFirst, ofType(TypeIds::devudSurface)))
            shapes.push_back(shape);
    }
    return shapes;
}

/// Thickness and displacements are measured in the surface's own space, which must not stretch them.
void freezeScale(Network& network, const SceneNode& transform)
{
    double scale[3] = {1, 1, 1};
    MObject object = transform.object();
    MFnTransform(object).getScale(scale);
    // The command is queued in the DAG modifier and runs at commit. A scale of 2, 2, 2 becomes 1,
    // 1, 1 with the points moved to match, so the surface keeps its size.
    if (scale[0] != 1 || scale[1] != 1 || scale[2] != 1)
        network.dag.commandToExecute("makeIdentity -apply true -scale true " + melQuote(transform.address()));
}

/// A transform with the four shapes that a DevudSurface feeds. Only the deform shape is seen.
SceneNode addLayer(Network& network, const SceneNode& surfaceTransform, const SceneNode& devudSurface)
{
    const SceneNode layer = network.addDagNode("transform", surfaceTransform, surfaceTransform.name() + "_lyr#");
    for (unsigned i = 0; i < layerShapeNames.size(); ++i) {
        // The index picks both the name and the `Target` element, so the two orders must agree.
        // Under a layer `hull_lyr1`, 0 gives `hull_lyr1_deformShape` and 1 gives
        // `hull_lyr1_pressureShape`. Passing `data()` as a C string works because each ending
        // views a whole literal.
        const SceneNode shape =
            network.addDagNode("nurbsSurface", layer, layer.name() + layerShapeNames[i].ending.data());
        network.wire(devudSurface("Target", i), shape["create"]);
        if (i > 0)
            network.putAway(shape);
    }
    return layer;
}

void hideSource(Network& network, const SceneNode& shape)
{
    MObject object = shape.object();
    MFnDagNode shapeFn(object);
    shapeFn.setObjectColor(1);
    shapeFn.setUseObjectColor(true);
    // Only the shape is hidden. The layers are children of its transform, so hiding that would
    // hide them as well.
    network.set(shape, "visibility", 0);
}

void addMeshes(Network& network, const MString& prefix, const SceneNode& group, const SceneNode& emitter)
{
    const auto addMesh = [&](const char* role) {
        const SceneNode shape = network.addMesh(group, prefix + role + "#", prefix + role + "Shape#");
        network.lockTransform(shape.parent());
        return shape;
    };
    const SceneNode shapes[] = {addMesh("_primDeb"), addMesh("_secDeb")};
    const SceneNode references[] = {addMesh("_primDebRef"), addMesh("_secDebRef")};
    // Index 0 is the primary debris and 1 the secondary, in both arrays and in the emitter's
    // `OutMesh` and `RefMesh`.
    for (const unsigned type : {0, 1})
        network.wireMeshPair(emitter("OutMesh", type), shapes[type], emitter("RefMesh", type), references[type]);
}

/// Hangs a debris network under a layer transform: particles that carry the pieces, a DebrisSolver, and a DebrisEmit
/// with the primary and secondary meshes. It records through `handler`, or through a new one when that is null.
void buildDebrisNetwork(Network& network, const MString& prefix, const SceneNode& layer, SceneNode handler)
{
    const SceneNode particles = network.addParticles(layer, prefix + "_debParticle#", prefix + "_debParticleShape#");
    network.set(particles.parent(), "visibility", 0);
    const SceneNode solver = network.addParticleSolver(TypeIds::debrisSolver, layer, particles);

    const SceneNode group = network.addDagNode("transform", layer, prefix + "_Debris#");
    const SceneNode emitter = network.addDagNode(TypeIds::debrisEmit, group, prefix + "_debEmit#");
    network.set(emitter, "it", 0);
    network.set(emitter, "dx", 0);
    network.wire(solver["BakeInfo"], emitter["BakeInfo"]);
    network.wire(group("worldMatrix", 0), emitter["DebrisMatrix"]);
    addMeshes(network, prefix, group, emitter);
    network.wire(sceneTime(), emitter["currentTime"]);

    // A handler passed in is expected to have its `Time` wired already, as newControlSurface does;
    // only one made here gets it now.
    if (!handler) {
        handler = network.addNode(TypeIds::devudDataHandler);
        network.wire(sceneTime(), handler["Time"]);
    }
    network.wireRecording(handler, emitter);
    network.commit();
}

} // namespace

void VoDevudHook::newControlSurface()
{
    // The selection is the input, so it is read in full before it is cleared to collect the new
    // layers.
    const SceneNodes shapes = selectedPlainSurfaces();
    if (shapes.empty())
        return reportNothingSelected("the transform of a NURBS surface that is no control surface yet");

    MGlobal::clearSelectionList();
    for (const SceneNode& shape : shapes) {
        const SceneNode transform = shape.parent();
        const SceneNode devudSurface = m_network.addNode(TypeIds::devudSurface, transform.name() + "_devudSurf#");
        const SceneNode handler = m_network.addNode(TypeIds::devudDataHandler, transform.name() + "_devudData#");
        freezeScale(m_network, transform);
        hideSource(m_network, shape);

        m_network.wire(shape("worldSpace", 0), devudSurface["Source"]);
        const SceneNode layer = addLayer(m_network, transform, devudSurface);
        m_network.wire(sceneTime(), devudSurface["InTime"]);
        // This wire is how addTargetLayer and the `-bake` flag get from a surface to its handler,
        // and back.
        m_network.wire(devudSurface["message"], handler["Owner"]);
        m_network.wire(sceneTime(), handler["Time"]);
        m_network.commit();

        // Handing over the surface's own handler keeps the surface and its debris on one
        // recording.
        buildDebrisNetwork(m_debrisNetwork, transform.name(), layer, handler);
        MGlobal::selectByName(layer.address(), MGlobal::kAddToList);
    }
}

void VoDevudHook::addTargetLayer(const MString& surfaceName)
{
    const SceneNode named = requireDagNode(surfaceName);
    if (!named)
        return;
    const SceneNode shape = named.shape();
    // The DevudSurface lies downstream of the source shape, so the name must lead to that shape;
    // naming a layer transform does not get there.
    const SceneNode devudSurface = findDownstream(shape, breadthFirst, ofType(TypeIds::devudSurface));
    if (!devudSurface || !shape.is(MFn::kNurbsSurface))
        return fail("that is no control surface");

    const SceneNode layer = addLayer(m_network, shape.parent(), devudSurface);
    m_network.commit();
    // The existing handler is reused for the new layer. If none is found the argument is null, and
    // the network makes its own.
    buildDebrisNetwork(m_debrisNetwork, shape.parent().name(), layer,
                       firstDestination(devudSurface["message"], TypeIds::devudDataHandler));
    MGlobal::selectByName(layer.address(), MGlobal::kReplaceList);
    setResult(layer.name());
}
