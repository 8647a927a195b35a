/*
 * Creates the world for a solver and lets Maya fields act on its bodies. setupScene tries PhysX if
 * it is chosen and available, and otherwise, or if that fails, takes Bullet; gravity is set last,
 * on whichever scene came out. exchangeWithFields works in two passes: it first publishes
 * positions, velocities and masses for each linked field, then reads the forces back and applies
 * them. The actor lists built in the first pass are kept for the second, because a force finds its
 * actor by index alone.
 */
#include "solver/Simulation.h"

#include "core/math/MayaAdapters.h"
#include "core/node/ArrayElements.h"
#include "core/node/Connections.h"
#include "core/node/Console.h"
#include "core/node/Inputs.h"
#include "physics/VoSolver.h"
#include "solver/VoRigidSolver.h"

#include <maya/MArrayDataHandle.h>
#include <maya/MDoubleArray.h>
#include <maya/MFnDoubleArrayData.h>
#include <maya/MFnIntArrayData.h>
#include <maya/MFnVectorArrayData.h>
#include <maya/MIntArray.h>
#include <maya/MVectorArray.h>

namespace {

using Node = VoRigidSolver;

/// By their numbers in the PhysX SDK.
enum EngineParameter {
    SkinWidth = 1,
    SleepLinearVelocitySquared = 2,
    SleepAngularVelocitySquared = 3,
    BounceThreshold = 4,
    DynamicFrictionScaling = 5,
    StaticFrictionScaling = 6,
    ContinuousCollisionDetection = 8,
    VisualisationScale = 9,
};

float squared(float value)
{
    return value * value;
}

// The table and the node's VisFlags share their index, so switch i sets the parameter of row i.
// Rows with parameter 0 are passed over.
void setPhysxVisualization(VoSolver& engine, const Inputs& in, double solverScale)
{
    engine.setParameter(VisualisationScale, static_cast<float>(in.single(Node::VisualizeScale) * solverScale));
    for (std::size_t i = 0; i < visualisationFlags.size(); ++i)
        if (const int parameter = visualisationFlags[i].parameter)
            engine.setParameter(parameter, in.flag(Node::VisFlags[i]));
}

/// They hold for all PhysX scenes, so the solver that rebuilt last decides.
void setPhysxParameters(VoSolver& engine, const Inputs& in, double solverScale)
{
    // Skin width and bounce threshold follow the solver scale: at 0.1, a skin of 0.025 becomes
    // 0.0025 and a threshold of -2 becomes -0.2. The friction factors are passed as they are.
    const float scale = static_cast<float>(solverScale);
    engine.setParameter(SkinWidth, scale * in.single(Node::DefaultSkinWidth));
    engine.setParameter(ContinuousCollisionDetection, in.flag(Node::ContinuousCDFlag));
    setPhysxVisualization(engine, in, solverScale);
    // The engine takes squares, so a linear velocity of 0.15 is passed as 0.0225. With the flag
    // off neither threshold is written, and the engine keeps the values it has.
    if (in.flag(Node::SleepFlag)) {
        engine.setParameter(SleepLinearVelocitySquared, squared(in.single(Node::SleepLinearVel)));
        engine.setParameter(SleepAngularVelocitySquared, squared(in.single(Node::SleepAngularVel)));
    }
    engine.setParameter(StaticFrictionScaling, in.single(Node::StaticFrictionScaling));
    engine.setParameter(DynamicFrictionScaling, in.single(Node::DynamicFrictionScaling));
    engine.setParameter(BounceThreshold, scale * in.single(Node::BounceThreshold));
}

std::unique_ptr<VoScene> setupPhysxScene(VoSolver& engine, const Inputs& in, double solverScale)
{
    setPhysxParameters(engine, in, solverScale);
    std::unique_ptr<VoScene> scene = engine.newScene();
    scene->groundPlane = in.flag(Node::GroundPlaneFlag);
    scene->create();
    // Without a world the scene is destroyed on return, and the null result makes setupScene fall
    // back to Bullet.
    if (scene->hasWorld())
        return scene;
    printMessage(physxSetupError);
    return nullptr;
}

} // namespace

std::unique_ptr<VoScene> setupScene(const Inputs& solver, double solverScale)
{
    std::unique_ptr<VoScene> scene;
    VoSolver* physx = engineFor(Backend::Physx);
    if (physx && solver.choice<Backend>(Node::SolverOption) == Backend::Physx)
        scene = setupPhysxScene(*physx, solver, solverScale);
    // Reached with no scene when Bullet is chosen, PhysX is absent or its setup failed. Bullet's
    // engine is used without a test, so it has to exist in every configuration.
    if (!scene)
        scene = engineFor(Backend::Bullet)->newScene();

    // A cleared gravity flag sets a zero vector explicitly. The value goes in without the solver
    // scale.
    scene->setGravity(Vo::Maya::toVo(solver.flag(Node::GravityFlag) ? solver.float3(Node::Gravity) : MFloatVector()));
    return scene;
}

namespace {

/// What a field is told about the step, whatever the frame rate. Its strength in stored scenes depends on it.
constexpr double fieldDeltaTime = 0.12;

// Carries the actors from the publishing pass to the force pass, in the order in which the field
// saw them.
struct FieldLink {
    unsigned element = 0;
    std::vector<VoActor*> actors;
};

// A field takes part only if its ids, its output and its forces are all connected at the same
// index.
bool isLinked(const MObject& solver, unsigned element)
{
    return isElementConnected(solver, Node::FieldRigidBodyIDs, element) &&
           isElementConnected(solver, Node::FieldInputData, element) &&
           isElementConnected(solver, Node::FieldOutputData, element);
}

// Detail bodies of all ids come first, then the debris. For ids 4 and 9, each with a body and
// debris, the order is body 4, body 9, pieces of 4, pieces of 9. Unknown ids and inactive bodies
// add nothing; an id listed twice adds its actors twice, and each place receives a force of its
// own.
std::vector<VoActor*> actorsNamedBy(MDataHandle idArray, Simulation& simulation)
{
    MIntArray ids;
    MFnIntArrayData(idArray.data()).copyTo(ids);

    std::vector<VoActor*> actors;
    for (unsigned i = 0; i < ids.length(); ++i)
        if (const VoExternalActor* record = simulation.details.findById(ids[i]); record && record->active)
            actors.push_back(record->actor.get());
    for (unsigned i = 0; i < ids.length(); ++i) {
        const auto pieces = simulation.pieces.ofProducer(ids[i]);
        actors.insert(actors.end(), pieces.begin(), pieces.end());
    }
    return actors;
}

// The three arrays get one entry per actor in the order of `actors`. The field has to answer in
// that same order.
void writeFieldOutput(MDataHandle output, const std::vector<VoActor*>& actors, const EngineUnits& units)
{
    MVectorArray positions;
    MVectorArray velocities;
    MDoubleArray masses;
    for (const VoActor* actor : actors) {
        positions.append(Vo::Maya::toMaya(units.unscaleVector(actor->getPosition())));
        velocities.append(Vo::Maya::toMaya(units.unscaleVector(actor->getLinearVelocity())));
        masses.append(actor->getMass());
    }
    output.child(Node::FieldOutputPositions).set(MFnVectorArrayData().create(positions));
    output.child(Node::FieldOutputVelocities).set(MFnVectorArrayData().create(velocities));
    output.child(Node::FieldOutputMass).set(MFnDoubleArrayData().create(masses));
    output.child(Node::FieldDeltaTime).set(fieldDeltaTime);
    output.setClean();
}

/// Forces or actors that are left over stay unpaired.
void applyFieldForces(MDataHandle forceArray, const std::vector<VoActor*>& actors, const EngineUnits& units)
{
    MVectorArray forces;
    MFnVectorArrayData(forceArray.data()).copyTo(forces);
    // The shorter list decides: five forces for three actors push the first three, and two forces
    // leave the third alone.
    for (unsigned i = 0; i < forces.length() && i < actors.size(); ++i)
        actors[i]->addForce(ForceOption::WorldAtCentre, ForceMode::Force, units.scaleVector(Vo::Maya::toVo(forces[i])),
                            {});
}

} // namespace

void exchangeWithFields(const MObject& solver, MDataBlock& block, Simulation& simulation)
{
    std::vector<FieldLink> links;
    for (const auto& [element, ids] : inputElements(block, Node::FieldRigidBodyIDs)) {
        const std::optional<MDataHandle> output = outputElement(block, Node::FieldOutputData, element);
        if (!output || !isLinked(solver, element))
            continue;
        links.push_back({element, actorsNamedBy(ids, simulation)});
        writeFieldOutput(*output, links.back().actors, simulation.units);
    }
    // This must come before the forces are read. Reading them evaluates the fields, which read
    // this output in turn, and a dirty output would lead them back into the solver.
    block.outputArrayValue(Node::FieldOutputData).setAllClean();

    // A second loop, so that every linked field's output has been written before the first field
    // is evaluated.
    for (const auto& [element, actors] : links)
        if (const std::optional<MDataHandle> forces = inputElement(block, Node::FieldInputData, element))
            applyFieldForces(*forces, actors, simulation.units);
}
