/*
 * Picks the solver for a back-end when both engines are available; an unknown value gives null.
 */
#include "physics/VoSolver.h"
#include "physics/bullet/VoBulletSolver.h"
#include "physics/physx/VoPhysxSolver.h"

VoSolver* engineFor(Backend backend)
{
    switch (backend) {
    case Backend::Bullet:
        return bulletSolverInstance;
    case Backend::Physx:
        return physxSolverInstance;
    }
    return nullptr;
}
