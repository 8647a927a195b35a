/*
 * Holds the one PhysX SDK object and hands out scenes that reach it through their engine pointer.
 * Startup creates the SDK and switches on its debug shapes. If that fails, sdk stays null, and the
 * parameter calls and scene creation cope with it.
 */
#include "physics/physx/VoPhysxSolver.h"

#include "core/node/Console.h"
#include "physics/physx/VoPhysxScene.h"

#include <NxPhysics.h>

namespace {

VoPhysxSolver engine;

NxPhysicsSDKDesc sdkDescription()
{
    NxPhysicsSDKDesc description;
    description.hwPageSize = 65536;
    description.hwPageMax = 256;
    description.hwConvexMax = 2048;
    description.cookerThreadMask = 0;
    description.flags = 0x80000000;
    description.gpuHeapSize = 128;
    description.meshCacheSize = 0xffffffff;
    return description;
}

} // namespace

VoPhysxSolver* const physxSolverInstance = &engine;

void VoPhysxSolver::startUp()
{
    sdk = NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, nullptr, nullptr, sdkDescription(), nullptr);
    if (!sdk) {
        printMessage(physxSetupError);
        return;
    }
    // A scale of 0 would turn off all debug drawing, whatever is enabled below.
    sdk->setParameter(NX_VISUALIZATION_SCALE, 0.5f);
    for (const NxParameter shown : {NX_VISUALIZE_COLLISION_SHAPES, NX_VISUALIZE_JOINT_LIMITS,
                                    NX_VISUALIZE_JOINT_LOCAL_AXES, NX_VISUALIZE_JOINT_WORLD_AXES})
        sdk->setParameter(shown, 1.0f);
}

void VoPhysxSolver::shutDown()
{
    if (sdk)
        sdk->release();
    // Lets the null checks in the other methods hold after a shutdown, and makes a second one do
    // nothing.
    sdk = nullptr;
}

void VoPhysxSolver::setParameter(int parameter, float value)
{
    if (sdk)
        sdk->setParameter(static_cast<NxParameter>(parameter), value);
}

float VoPhysxSolver::getParameter(int parameter) const
{
    // A result of 0 can therefore also mean that there is no SDK.
    return sdk ? sdk->getParameter(static_cast<NxParameter>(parameter)) : 0.0f;
}

std::unique_ptr<VoScene> VoPhysxSolver::newScene()
{
    // The scene keeps this pointer, so the solver must outlive it.
    return std::make_unique<VoPhysxScene>(this);
}
