#include "rigid/VoGlueSolverNode.h"

#include "core/node/ArrayElements.h"
#include "core/node/Connections.h"
#include "core/node/Inputs.h"
#include "rigid/FarthestPair.h"

#include <maya/MArrayDataBuilder.h>
#include <maya/MArrayDataHandle.h>
#include <maya/MPlug.h>

#include <algorithm>
#include <tuple>

namespace {

constexpr double springStiffness = 100.0;
constexpr double springDamping = 5.0;

/// Null when there is no body on that element, as while its node is blocked.
const VoRigidBodyData* validBody(MArrayDataHandle& bodies, unsigned element)
{
    const auto* body = bodies.jumpToElement(element) ? pluginData<VoRigidBodyData>(bodies.inputValue()) : nullptr;
    return body && body->valid ? body : nullptr;
}

/// The body with the ends that its particles are to carry, and the pose in which it is bound.
VoRigidBodyData readyToBind(VoRigidBodyData body)
{
    if (const auto ends = farthestPair(*body.points))
        std::tie(body.spanStart, body.spanEnd) = *ends;
    const MTransformationMatrix pivot(body.pivotMatrix);
    body.spanStart *= pivot.asScaleMatrix();
    body.spanEnd *= pivot.asScaleMatrix();
    body.spanCenter = (MVector(body.spanStart) + MVector(body.spanEnd)) / 2.0;
    body.simulatedPosition = pivot.translation(MSpace::kTransform) + MVector(body.spanCenter);
    body.simulatedRotation = pivot.eulerRotation().asVector();
    return body;
}

} // namespace

MStatus VoGlueSolverNode::compute(const MPlug& plug, MDataBlock& block)
{
    const Inputs in(block);
    const MTime time = in.time(Time);
    const Evaluation evaluation = m_gate.evaluate(time, {.blocked = in.flag(BlockFlag)});
    if (evaluation != Evaluation::Hold) {
        publishForces(block);
        if (plug == OutParticleForce)
            return MS::kSuccess;
        simulate(block, time, evaluation == Evaluation::Rebuild);
    }

    block.setClean(OutParticleForce);
    for (const MObject& array : std::initializer_list<MObject>{OutTranslate, OutRotate, OutDetailInfo})
        block.outputArrayValue(array).setAllClean();
    block.setClean(plug);
    return MS::kSuccess;
}

/// These are the last evaluation's. They go out first, because reading the particles makes them step with it.
void VoGlueSolverNode::publishForces(MDataBlock& block) const
{
    block.outputValue(OutParticleForce).set(m_particles.forceData(m_glue.particleCount));
    block.setClean(OutParticleForce);
}

/// Without its two main surfaces the node leaves its outputs as they are, and rebuilds as soon as it has them.
void VoGlueSolverNode::simulate(MDataBlock& block, const MTime& time, bool rebuilds)
{
    if (!readSurfaces(block, rebuilds)) {
        m_gate.requestRebuild();
        return;
    }
    if (rebuilds)
        rebuild(block);

    if (m_glue.particles)
        bindParticles(block);
    m_glue.step(time);
    handOverBodies();
    writePoses(block);
    writeDescriptions(block);
}

/// A surface joins at a rebuild only, and drops out while its data is gone.
bool VoGlueSolverNode::readSurfaces(MDataBlock& block, bool rebuilds)
{
    m_glue.surfaces = m_surfaces.read(thisMObject(), block, rebuilds);
    return m_glue.surfaces.isComplete();
}

void VoGlueSolverNode::rebuild(MDataBlock& block)
{
    const bool hasParticles =
        MPlug(thisMObject(), ParticleData).isConnected() && MPlug(thisMObject(), ParticleEvent).isConnected();
    m_glue.particles = hasParticles ? &m_particles : nullptr;
    m_particles.clearSprings();

    m_glue.bodies.clear();
    MArrayDataHandle inputs = block.inputArrayValue(InDetailInfo);
    for (const ArrayElement& element : outputElements(block, OutTranslate)) {
        if (!isGlued(element.index))
            continue;
        GluedBody& body = m_glue.bodies.emplace_back();
        body.element = element.index;
        if (const VoRigidBodyData* input = validBody(inputs, element.index))
            body.description = readyToBind(*input);
    }

    m_glue.seed = Inputs(block).shortInteger(Seed);
    m_glue.setup();
    m_gate.markRebuilt();
}

bool VoGlueSolverNode::isGlued(unsigned element) const
{
    const MPlug translation = MPlug(thisMObject(), OutTranslate).elementByLogicalIndex(element);
    return (translation.isConnected() || translation.child(OutTranslate.x).isConnected()) &&
           isElementConnected(thisMObject(), InDetailInfo, element);
}

/// The shape is looked up in every frame, because it may have been renamed or deleted.
void VoGlueSolverNode::bindParticles(MDataBlock& block)
{
    const MString shape = connectedNodePath(MPlug(thisMObject(), ParticleData));
    if (shape.length() == 0) {
        m_glue.particles = nullptr;
        m_particles.clearSprings();
        return;
    }
    MDataHandle state = block.inputValue(ParticleData);
    m_particles.setParticleObject(shape, state.child(ParticlePos), state.child(ParticleVel),
                                  block.inputValue(ParticleEvent));
    m_particles.computeSpringForces(springStiffness, springDamping);
}

void VoGlueSolverNode::handOverBodies()
{
    for (GluedBody& body : m_glue.bodies) {
        VoRigidBodyData& description = body.description;
        if (GlueFlight{description.solverOption} == GlueFlight::RigidBody &&
            body.releasedFrames > description.rbSolverDelay)
            ++description.motionState;
    }
}

void VoGlueSolverNode::writePoses(MDataBlock& block) const
{
    const std::vector<ArrayElement> elements = outputElements(block, OutTranslate);
    const auto write = [&](const MObject& attribute, MVector EulerPose::*part) {
        MArrayDataHandle array = block.outputArrayValue(attribute);
        MArrayDataBuilder builder = array.builder();
        for (const ArrayElement& element : elements)
            builder.addElement(element.index).set(MVector::zero);
        for (const GluedBody& body : m_glue.bodies)
            builder.addElement(body.element).set(body.pose.*part);
        array.set(builder);
    };
    write(OutTranslate, &EulerPose::translation);
    write(OutRotate, &EulerPose::rotation);
}

/// The bodies' settings are taken over here, after the step, so a change acts in the next evaluation.
void VoGlueSolverNode::writeDescriptions(MDataBlock& block)
{
    const MMatrix& surfaceMatrix = m_glue.surfaces.deform->geometryMatrix;
    MArrayDataHandle inputs = block.inputArrayValue(InDetailInfo);
    for (const auto& [element, handle] : outputElements(block, OutDetailInfo)) {
        VoRigidBodyData& output = VoRigidBodyData::onOutput(handle);
        GluedBody* body = findBody(element);
        if (!body || !isElementConnected(thisMObject(), InDetailInfo, element)) {
            output = VoRigidBodyData();
            continue;
        }
        if (const VoRigidBodyData* input = validBody(inputs, element))
            body->description.copyParameters(*input);
        output = body->description;
        output.glueFrameMatrix = surfaceMatrix;
        output.geometryMatrix = output.pivotMatrix * body->pose.matrix() * surfaceMatrix;
        output.launchVelocity = body->releaseVelocity;
        output.launchSpin = body->releaseSpin;
    }
}

GluedBody* VoGlueSolverNode::findBody(unsigned element)
{
    const auto found = std::ranges::lower_bound(m_glue.bodies, element, {}, &GluedBody::element);
    return found != m_glue.bodies.end() && found->element == element ? &*found : nullptr;
}
