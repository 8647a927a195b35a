#pragma once

#include <memory>

class VoScene;

/// The physics engines, numbered as a VoSolver's `SolverOption`.
enum class Backend : short { Bullet, Physx };

/// A physics engine: what it needs once in a process, and the parameters that all its scenes share. There is one
/// object for each engine, which lives as long as the module.
class VoSolver {
public:
    VoSolver() = default;
    VoSolver(const VoSolver&) = delete;
    VoSolver& operator=(const VoSolver&) = delete;
    virtual ~VoSolver() = default;

    virtual void startUp() = 0;
    virtual void shutDown() = 0;

    void restart()
    {
        shutDown();
        startUp();
    }

    /// Parameters go by their numbers in the PhysX SDK. Bullet has none, and answers 0.
    virtual void setParameter(int parameter, float value) = 0;
    virtual float getParameter(int parameter) const = 0;

    /// A scene of this engine. Settle its `groundPlane` and the parameters, then `create` its world.
    virtual std::unique_ptr<VoScene> newScene() = 0;
};

/// What the console says when the PhysX engine, or a scene of it, cannot be made. The space before the newline has
/// always been there.
inline constexpr const char* physxSetupError = "PHYSX SETUP ERROR \n";

/// The process's engine of that kind; null when this module was built without it. Each module links its own
/// definition, which is all that tells the modules apart.
VoSolver* engineFor(Backend backend);
