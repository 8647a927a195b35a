#pragma once

#include <NxPhysics.h>
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace physx {

/// What a Bullet world borrows; a base of World so that it is built first and destroyed last.
struct WorldParts {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
};

/// A Bullet world with this SDK's rules for contacts. Bullet's own hooks for them are global, and would also change
/// every other Bullet world in the process.
class World final : private WorldParts, public btDiscreteDynamicsWorld {
public:
    explicit World(const NxPhysicsSDK& sdk);

    /// Takes out all bodies in one pass. One by one, each removal would scan all bodies and all pairs.
    void removeAllBodies();

private:
    void solveConstraints(btContactSolverInfo& info) override;
    void integrateTransforms(btScalar seconds) override;
    void combineMaterials(btPersistentManifold& contact) const;
    void holdBackFromSurfaces(btScalar seconds);
    /// The triangle meshes that bodies collide with.
    std::vector<btCollisionObject*> solidSurfaces() const;

    const NxPhysicsSDK& sdk;
};

} // namespace physx
