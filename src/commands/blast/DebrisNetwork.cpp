#include "commands/blast/DebrisNetwork.h"

#include "commands/kit/Search.h"
#include "core/node/Mel.h"
#include "core/node/TypeIds.h"

#include <maya/MGlobal.h>

namespace {

/// The particles live in world space, out of sight.
SceneNode addParticles(Network& network, const MString& prefix, const SceneNode& layer)
{
    const SceneNode transform = network.addDagNode("transform", layer, prefix + "_debParticle#");
    const SceneNode shape = network.addDagNode("particle", transform, prefix + "_debParticleShape#");
    for (const MString attribute : {"event", "debrisType", "justCreated", "rigidID"})
        MGlobal::executeCommand("addAttr -ln " + attribute + " -dt doubleArray " + melQuote(shape.address()), true,
                                false);
    network.set(transform, "it", 0);
    network.set(transform, "visibility", 0);
    return shape;
}

SceneNode addSolver(Network& network, const SceneNode& layer, const SceneNode& particles)
{
    const SceneNode solver = network.addNode(TypeIds::debrisSolver);
    network.wire(layer["message"], solver["Owner"]);
    network.wire(particles["fieldData"], solver["ParticleData"]);
    network.wire(solver["OutParticleForce"], nextFreeElement(particles["inputForce"]));
    network.wire(particles["event"], solver["ParticleEvent"]);
    network.wire(sceneTime(), solver["Time"]);
    network.wire(sceneTime(), particles["currentTime"]);
    return solver;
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
    for (const unsigned type : {0, 1})
        network.wireMeshPair(emitter("OutMesh", type), shapes[type], emitter("RefMesh", type), references[type]);
}

} // namespace

void buildDebrisNetwork(Network& network, const MString& prefix, const SceneNode& layer, SceneNode handler)
{
    const SceneNode solver = addSolver(network, layer, addParticles(network, prefix, layer));

    const SceneNode group = network.addDagNode("transform", layer, prefix + "_Debris#");
    const SceneNode emitter = network.addDagNode(TypeIds::debrisEmit, group, prefix + "_debEmit#");
    network.set(emitter, "it", 0);
    network.set(emitter, "dx", 0);
    network.wire(solver["BakeInfo"], emitter["BakeInfo"]);
    network.wire(group("worldMatrix", 0), emitter["DebrisMatrix"]);
    addMeshes(network, prefix, group, emitter);
    network.wire(sceneTime(), emitter["currentTime"]);

    if (!handler) {
        handler = network.addNode(TypeIds::devudDataHandler);
        network.wire(sceneTime(), handler["Time"]);
    }
    network.wireRecording(handler, emitter);
    network.commit();
}
