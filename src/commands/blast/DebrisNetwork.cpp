/*
 * Assembles the debris part of a layer as a chain: particles feed a solver, the solver's
 * `BakeInfo` feeds an emitter, and the emitter fills two pairs of meshes. Scene time drives the
 * emitter, and a data handler records it. Everything is queued in the given network and committed
 * once at the end, so the layer must already exist.
 */
#include "commands/blast/DebrisNetwork.h"

#include "commands/kit/Search.h"
#include "core/node/TypeIds.h"

namespace {

void addMeshes(Network& network, const MString& prefix, const SceneNode& group, const SceneNode& emitter)
{
    const auto addMesh = [&](const char* role) {
        const SceneNode shape = network.addMesh(group, prefix + role + "#", prefix + role + "Shape#");
        network.lockTransform(shape.parent());
        return shape;
    };
    // The order matters: entry 0 is wired to the emitter's primary output and entry 1 to its
    // secondary.
    const SceneNode shapes[] = {addMesh("_primDeb"), addMesh("_secDeb")};
    const SceneNode references[] = {addMesh("_primDebRef"), addMesh("_secDebRef")};
    for (const unsigned type : {0, 1})
        network.wireMeshPair(emitter("OutMesh", type), shapes[type], emitter("RefMesh", type), references[type]);
}

} // namespace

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

    // `handler` is a by-value copy, so replacing it here does not tell the caller about the new
    // node.
    if (!handler) {
        handler = network.addNode(TypeIds::devudDataHandler);
        network.wire(sceneTime(), handler["Time"]);
    }
    network.wireRecording(handler, emitter);
    network.commit();
}
