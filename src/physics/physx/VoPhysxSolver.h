#pragma once

#include "physics/VoSolver.h"

class NxPhysicsSDK;

/// The PhysX engine, which starts as soon as it is made. The SDK object lives on until the process ends.
class VoPhysxSolver final : public VoSolver {
public:
    VoPhysxSolver() { startUp(); }

    void startUp() override;
    void shutDown() override;
    void setParameter(int parameter, float value) override;
    float getParameter(int parameter) const override;
    std::unique_ptr<VoScene> newScene() override;

    NxPhysicsSDK* sdk = nullptr; ///< null when the SDK could not be created
};

/// The process's PhysX engine, made at the first call, which comes while the module registers its nodes. Not while
/// the module is loaded: the SDK loads libraries of its own, which a library must not do while it is being loaded.
VoPhysxSolver& physxSolver();
