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

/// Made while the module loads.
extern VoPhysxSolver* const physxSolverInstance;
