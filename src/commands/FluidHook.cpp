#include "commands/FluidHook.h"

#include "commands/kit/Search.h"
#include "core/node/TypeIds.h"

MStatus FluidHook::doIt(const MArgList&)
{
    m_operation = "fluidhook";
    SceneNode fluid;
    SceneNode emitter;
    for (const SceneNode& item : selectedNodes()) {
        const SceneNode node = item.is(MFn::kTransform) ? item.shape() : item;
        if (node.is(MFn::kFluid))
            fluid = node;
        else if (node.is(MFn::kEmitter) || item.is(TypeIds::damageEmit) || item.is(TypeIds::debrisEmit))
            emitter = node;
    }

    const MPlug time = sourcePlug(fluid["currentTime"]);
    const std::vector<MPlug> outputs = connectedElements(emitter["output"]);
    if (!fluid || !emitter)
        fail("select a fluid and an emitter");
    else if (time.isNull())
        fail("nothing drives the time of " + fluid.name());
    else if (outputs.empty())
        fail(emitter.name() + " emits into no particle shape");
    if (!m_outcome)
        return m_outcome;

    const SceneNode link = m_network.addNode(TypeIds::fluidParticle);
    m_network.wire(time, link["Time"]);
    m_network.cut(time, fluid["currentTime"]);
    m_network.wire(link["Time"], fluid["currentTime"]);
    m_network.wire(outputs.front(), link("ParticleData", 0));
    m_network.wire(fluid["message"], link["FluidShape"]);
    m_network.commit();
    return MS::kSuccess;
}
