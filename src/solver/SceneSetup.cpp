/*
 * Builds the empty scene for a solver, trying PhysX if it is chosen and present, and otherwise
 * using Bullet. PhysX parameters are set on the engine before its scene is made. A PhysX scene
 * that ends up without a world is dropped with a message, and the null result leads to the same
 * Bullet fallback. Gravity is set last, on whichever scene was obtained.
 */
#include "solver/SceneSetup.h"

#include "core/math/MayaAdapters.h"
#include "core/node/Console.h"
#include "core/node/Inputs.h"
#include "physics/Engines.h"
#include "physics/VoSolver.h"
#include "solver/VoRigidSolver.h"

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

void setPhysxVisualization(VoSolver& engine, const Inputs& in, double solverScale)
{
    engine.setParameter(VisualisationScale, static_cast<float>(in.single(Node::VisualizeScale) * solverScale));
    // Entries whose parameter is 0 have no engine setting and are skipped. Node::VisFlags must
    // keep the order of visualisationFlags, since one index serves both.
    for (std::size_t i = 0; i < visualisationFlags.size(); ++i)
        if (const int parameter = visualisationFlags[i].parameter)
            engine.setParameter(parameter, in.flag(Node::VisFlags[i]));
}

/// They hold for all PhysX scenes, so the solver that rebuilt last decides.
void setPhysxParameters(VoSolver& engine, const Inputs& in, double solverScale)
{
    const float scale = static_cast<float>(solverScale);
    // Skin width is a length, so it grows with the solver scale: 0.05 at a scale of 10 becomes
    // 0.5.
    engine.setParameter(SkinWidth, scale * in.single(Node::DefaultSkinWidth));
    engine.setParameter(ContinuousCollisionDetection, in.flag(Node::ContinuousCDFlag));
    setPhysxVisualization(engine, in, solverScale);
    if (in.flag(Node::SleepFlag)) {
        // The engine expects squares, so a threshold of 0.2 is passed as 0.04.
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
    if (scene->hasWorld())
        return scene;
    printMessage("PHYSX SETUP ERROR \n"); // the space before the newline has always been there
    return nullptr;
}

} // namespace

std::unique_ptr<VoScene> setupScene(const Inputs& solver, double solverScale)
{
    std::unique_ptr<VoScene> scene;
    VoSolver* physx = engineFor(Backend::Physx);
    if (physx && solver.choice<Backend>(Node::SolverOption) == Backend::Physx)
        scene = setupPhysxScene(*physx, solver, solverScale);
    // Bullet's engine is used without a null check, so it has to be available in every setup.
    if (!scene)
        scene = engineFor(Backend::Bullet)->newScene();

    // With the flag off, gravity is explicitly set to zero and not left at the engine's default.
    scene->setGravity(Vo::Maya::toVo(solver.flag(Node::GravityFlag) ? solver.float3(Node::Gravity) : MFloatVector()));
    return scene;
}
