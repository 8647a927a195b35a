#pragma once

#include "physics/VoScene.h"
#include "physics/bullet/GLDebugDrawer.h"

class btDiscreteDynamicsWorld;

/// A Bullet world, which it has from its construction on. The bodies in it belong to their actors.
class VoBulletScene final : public VoScene {
public:
    explicit VoBulletScene(VoSolver* engine);
    ~VoBulletScene() override;

    /// The new world's gravity points up, until the solver sets its own.
    void create() override;
    void release() override;
    bool hasWorld() const override { return m_parts != nullptr; }

    std::unique_ptr<VoBoxActor> newBoxActor() const override;
    std::unique_ptr<VoSphereActor> newSphereActor() const override;
    std::unique_ptr<VoCapsuleActor> newCapsuleActor() const override;
    std::unique_ptr<VoHullActor> newHullActor() const override;
    std::unique_ptr<VoHeightFieldActor> newHeightFieldActor() const override;

    void stepWithSubSteps(float dt, int maxSubSteps, float fixedStep) override;
    void step(float dt) override { stepWithSubSteps(dt, 1, 1.0f / 60.0f); }
    void setGravity(Vo::VoVector<float> gravity) override;
    void debugDraw(float scale) override;

    int getActorCount() const override;
    int getStaticShapeCount() const override { return 0; }
    int getDynamicShapeCount() const override { return 0; }
    int getTotalShapeCount() const override { return 0; }
    int getJointCount() const override { return 0; }

    btDiscreteDynamicsWorld& world() const;

private:
    struct Parts;

    GLDebugDrawer m_debugDrawer;
    std::unique_ptr<Parts> m_parts;
};
