#pragma once

#include "physics/VoSolver.h"

/// The Bullet engine, which needs nothing once in a process and has no parameters.
class VoBulletSolver final : public VoSolver {
public:
    void startUp() override {}
    void shutDown() override {}
    void setParameter(int, float) override {}
    float getParameter(int) const override { return 0.0f; }
    std::unique_ptr<VoScene> newScene() override;
};

extern VoBulletSolver* const bulletSolverInstance;
