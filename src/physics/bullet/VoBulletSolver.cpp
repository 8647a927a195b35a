/*
 * Holds the one static Bullet solver and makes scenes that refer back to it.
 */
#include "physics/bullet/VoBulletSolver.h"

#include "physics/bullet/VoBulletScene.h"

namespace {

VoBulletSolver engine;

} // namespace

VoBulletSolver* const bulletSolverInstance = &engine;

std::unique_ptr<VoScene> VoBulletSolver::newScene()
{
    return std::make_unique<VoBulletScene>(this);
}
