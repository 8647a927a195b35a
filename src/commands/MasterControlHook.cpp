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
            for (const MPlug& output : connectedElements(node["output"]))
                for (const SceneNode& dust : destinationNodes(output))
                    if (dust.is(MFn::kParticle))
                        wireIfFree(master["DevudStartFrame"], dust["startFrame"]);
    }
    return MS::kSuccess;
}

/// Made at once, so that a particle shape that two emitters feed is wired only once.
void MasterControlHook::wireIfFree(const MPlug& source, const MPlug& destination)
{
    if (!destination.isConnected())
        m_network.wire(source, destination);
    m_network.commit();
}
