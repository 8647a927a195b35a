#include "commands/MasterControlHook.h"

#include "commands/kit/Search.h"
#include "core/node/TypeIds.h"

MStatus MasterControlHook::doIt(const MArgList&)
{
    const SceneNode master = m_network.addNode(TypeIds::masterControl, "MasterControl");
    wireIfFree(sceneTime(), master["Time"]);

    for (const SceneNode& node : allNodes()) {
        if (isMeshGenerator(node) || node.is(TypeIds::glueObject)) {
            wireIfFree(master["DevudStartTime"], node["PlayBackStart"]);
            wireIfFree(master["DevudTimeStretch"], node["TimeStretch"]);
        }
        if (isMeshGenerator(node)) {
            wireIfFree(master["MotionBlurFlag"], node["MotionBlurFlag"]);
            wireIfFree(master["ShutterTiming"], node["ShutterTiming"]);
        }
        if (node.is(TypeIds::damageEmit))
            startParticlesOf(node, master["DevudStartFrame"]);
    }
    m_network.commit();
    return MS::kSuccess;
}

/// A particle shape's start frame always feeds its emitters, so only a source counts against it. Each wire is made at
/// once, as the next emitter may feed the same shape.
void MasterControlHook::startParticlesOf(const SceneNode& emitter, const MPlug& startFrame)
{
    for (const MPlug& output : connectedElements(emitter["output"])) {
        for (const SceneNode& dust : destinationNodes(output)) {
            if (dust.is(MFn::kParticle) && !sourceNode(dust["startFrame"])) {
                m_network.wire(startFrame, dust["startFrame"]);
                m_network.commit();
            }
        }
    }
}

void MasterControlHook::wireIfFree(const MPlug& source, const MPlug& destination)
{
    if (!destination.isConnected())
        m_network.wire(source, destination);
}
