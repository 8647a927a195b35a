#pragma once

#include "core/math/VoVector.h"
#include "physics/VoSolver.h"

#include <memory>

class VoBoxActor;
class VoCapsuleActor;
class VoHeightFieldActor;
class VoHullActor;
class VoSolver;
class VoSphereActor;

/// One simulation in one engine. Actors and steps need a world, and every actor must go before the world it is in.
class VoScene {
public:
    VoScene(const VoScene&) = delete;
    VoScene& operator=(const VoScene&) = delete;
    virtual ~VoScene() = default;

    /// Replaces the world by an empty one with the engine's default settings. The engine may refuse: see `hasWorld`.
    virtual void create() = 0;

    /// Deletes the world, if there is one.
    virtual void release() = 0;
    virtual bool hasWorld() const = 0;

    // Actors of this scene's engine, still without their bodies.
    virtual std::unique_ptr<VoBoxActor> newBoxActor() const = 0;
    virtual std::unique_ptr<VoSphereActor> newSphereActor() const = 0;
    virtual std::unique_ptr<VoCapsuleActor> newCapsuleActor() const = 0;
    virtual std::unique_ptr<VoHullActor> newHullActor() const = 0;
    virtual std::unique_ptr<VoHeightFieldActor> newHeightFieldActor() const = 0;

    /// Advances by `dt` seconds, in at most `maxSubSteps` steps of `fixedStep`. The poses can be read at once.
    virtual void stepWithSubSteps(float dt, int maxSubSteps, float fixedStep) = 0;

    /// Advances by `dt` seconds with the engine's current timing.
    virtual void step(float dt) = 0;

    virtual void setGravity(Vo::VoVector<float> gravity) = 0;

    /// Draws the engine's own view of the world into the current OpenGL context, every point multiplied by `scale`.
    virtual void debugDraw(float scale) = 0;

    virtual int getActorCount() const = 0;
    virtual int getStaticShapeCount() const = 0;
    virtual int getDynamicShapeCount() const = 0;
    virtual int getTotalShapeCount() const = 0;
    virtual int getJointCount() const = 0;

    VoSolver* const solver; ///< the engine, which outlives the scene
    const Backend backendType;
    bool groundPlane = false; ///< a floor at y = 0 in the next world; only PhysX has one

protected:
    VoScene(VoSolver* engine, Backend backend) : solver(engine), backendType(backend) {}
};
