/*
 * Runs the debris node's evaluation, from Maya's request for a plug to clean outputs. A gate first
 * sorts the request into a hold, which leaves the simulation as it is, or a simulated step, with a
 * rebuild before it when the gate asks for one. A step moves the existing particles, takes in the
 * pieces on the inputs and then copies the effect's state to the data outputs. The effect, the
 * particles, the particle name and the solver choice live in the node between evaluations, so each
 * step builds on the one before it.
 */
#include "debris/VoDebrisNode.h"

#include "core/node/ArrayElements.h"
#include "core/node/Connections.h"
#include "core/node/Inputs.h"
#include "core/node/Playback.h"

#include <maya/MArrayDataHandle.h>
#include <maya/MPlug.h>
#include <maya/MSelectionList.h>

MStatus VoDebrisNode::compute(const MPlug& plug, MDataBlock& block)
{
    const Inputs in(block);
    const MTime time = in.time(Time);
    const Evaluation evaluation = m_gate.evaluate(time, {.blocked = in.flag(BlockFlag)});

    if (evaluation == Evaluation::Hold) {
        // While held, each output element is told to ignore its piece. The data outputs are not
        // written, so they keep their last values.
        for (ArrayElement& element : outputElements(block, OutIgnore))
            element.handle.set(true);
        // The simulated path cleans this plug in publishForces, which a hold doesn't reach.
        block.setClean(OutParticleForce);
    } else if (plug == OutIgnore) {
        // A request for this plug alone doesn't advance the simulation.
        block.outputArrayValue(OutIgnore).setAllClean();
        return MS::kSuccess;
    } else {
        m_effect.startTime = animationStartTime();
        simulate(block, time, evaluation == Evaluation::Rebuild);
    }
    return cleanOutputs(plug, block);
}

// The order matters. The rebuild sets the particle name that the binding checks, the springs are
// computed on the positions left by the step, and new pieces are emitted before publishing, so
// they reach the outputs in the evaluation that receives them.
void VoDebrisNode::simulate(MDataBlock& block, const MTime& time, bool rebuilds)
{
    publishForces(block);
    if (rebuilds)
        rebuild(block);
    bindParticles(block);

    const Inputs in(block);
    m_effect.step(time);
    m_effect.handOverPieces();
    m_particles.computeSpringForces(in.number(ParticleForce), in.number(ParticleDamping));
    emitNewDebris(block, time);
    publishData(block, rebuilds);
}

/// These are the last evaluation's. They go out first, because reading the particles makes them step with it.
void VoDebrisNode::publishForces(MDataBlock& block) const
{
    block.outputValue(OutParticleForce).set(m_particles.forceData(m_effect.particleCount));
    block.setClean(OutParticleForce);
}

void VoDebrisNode::rebuild(MDataBlock& block)
{
    const bool hasParticles =
        MPlug(thisMObject(), ParticleData).isConnected() && MPlug(thisMObject(), ParticleEvent).isConnected();
    // A null pointer tells the effect that it has no particles; one of the two connections alone
    // is not enough.
    m_effect.particles = hasParticles ? &m_particles : nullptr;
    m_particleName = connectedNodePath(MPlug(thisMObject(), ParticleData));
    m_particles.clearSprings();
    // Read only here, so a change of solver in mid-run waits for the next rebuild and never mixes
    // two kinds of piece.
    m_solverOption = Inputs(block).choice<Solver>(SolverOption);
    m_effect.setup();
    m_gate.markRebuilt();
}

void VoDebrisNode::bindParticles(MDataBlock& block)
{
    // Adding a name to a selection list fails when no object has it, so a failure means that the
    // stored path is stale and must be looked up again through the connection.
    const bool wasRenamed = !MSelectionList().add(m_particleName);
    if (wasRenamed)
        m_particleName = connectedNodePath(MPlug(thisMObject(), ParticleData));
    MDataHandle state = block.inputValue(ParticleData);
    m_particles.setParticleObject(m_particleName, state.child(ParticlePos), state.child(ParticleVel),
                                  block.inputValue(ParticleEvent));
}

void VoDebrisNode::emitNewDebris(MDataBlock& block, const MTime& time)
{
    for (const auto& [index, handle] : inputElements(block, NewDebris)) {
        const DebrisData* released = pluginData<DebrisData>(handle);
        // An element counts only if it holds debris data and is connected, so a value left on an
        // unconnected element releases nothing.
        if (!released || !isElementConnected(thisMObject(), NewDebris, index))
            continue;
        m_effect.emitPieces(*released, time);
        if (m_solverOption == Solver::RigidBody)
            m_effect.addRigidPieces(*released);
    }
    // At the start frame the two counters are left as they are.
    if (!isAnimationStart(time)) {
        MPlug(thisMObject(), NumPrimaryDebris).setValue(m_effect.primaryCount);
        MPlug(thisMObject(), NumSecondaryDebris).setValue(m_effect.secondaryCount);
    }
}

/// The bake data goes out as a copy, because DebrisEmit writes the rigid pieces' poses into what it is given.
void VoDebrisNode::publishData(MDataBlock& block, bool rebuilt) const
{
    BakeData& bake = BakeData::onOutput(block.outputValue(BakeInfo));
    // After a rebuild the list may be as long as before yet hold other pieces. Comparing lengths
    // can't reveal that, so everything is copied.
    if (rebuilt)
        bake = m_effect.bakeData;
    else
        bake.catchUpWith(m_effect.bakeData);

    DebrisSolverData& request = DebrisSolverData::onOutput(block.outputValue(DebrisSolverInfo));
    request = m_effect.solverData;
    // This changes the output's copy alone; the effect's own flag stays as it was.
    if (Inputs(block).flag(BlockFlag))
        request.hasPieces = false;
}

MStatus VoDebrisNode::cleanOutputs(const MPlug& plug, MDataBlock& block)
{
    // One evaluation serves all these outputs, so they are cleaned together and Maya need not call
    // compute again for each.
    block.setClean(BakeInfo);
    block.setClean(DebrisSolverInfo);
    const MStatus cleaned = block.setClean(plug);
    if (!cleaned) {
        // The node has no outSurface; the text is the one that the plug-in has always printed here.
        cleaned.perror("Error in cleaning outSurface plug: ");
        return cleaned;
    }
    for (const MObject& array : std::initializer_list<MObject>{OutMesh, OutTranslate, OutRotate, OutActive, OutIgnore})
        block.outputArrayValue(array).setAllClean();
    return MS::kSuccess;
}
