/*
 * Offers Bullet alone, so asking for PhysX gives null.
 */
#include "physics/VoSolver.h"
#include "physics/bullet/VoBulletSolver.h"

VoSolver* engineFor(Backend backend)
{
    return backend == Backend::Bullet ? bulletSolverInstance : nullptr;
}
