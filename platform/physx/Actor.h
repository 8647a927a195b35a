/*
 * Puts the NxActor interface on a single btRigidBody. Settings and flags are kept here in their Nx
 * form, while velocities and the pose come back from the body, the pose by way of massFrame.
 * Forces are not handed to Bullet: they are turned into changes of velocity, gathered in
 * acceleration and smoothChange, and spent by beginSubStep, which therefore has to run before each
 * sub-step with a falling count of steps left. Moves of a kinematic actor wait in target and are
 * carried out by the same call.
 */
#pragma once

#include "Material.h"
#include "Shape.h"

#include <btBulletDynamicsCommon.h>

namespace physx {

/// An actor on a Bullet body. Bullet's body frame is the centre-of-mass frame, which the actor's pose need not be.
class Actor final : public NxActor {
public:
    /// Adds the actor to the world. Null for a description that is refused.
    static std::unique_ptr<Actor> create(const NxActorDesc& desc, const Material& material, NxScene& scene,
                                         btDynamicsWorld& world);
    ~Actor();

    // The object's user pointer must have been set from an Actor pointer and not be null: the cast
    // from void* checks nothing, and a pointer to the NxActor base would not be a valid source for
    // it.
    static Actor& of(const btCollisionObject& object) { return *static_cast<Actor*>(object.getUserPointer()); }

    NxScene& getScene() const override { return scene; }
    bool isDynamic() const override { return hasBody; }
    void raiseBodyFlag(NxBodyFlag flag) override { setBodyFlags(settings.flags | flag); }
    void clearBodyFlag(NxBodyFlag flag) override { setBodyFlags(settings.flags & ~flag); }
    // False for a static actor whatever its settings hold, so beginSubStep can ask for the
    // kinematic flag without testing hasBody first.
    bool readBodyFlag(NxBodyFlag flag) const override { return hasBody && (settings.flags & flag); }
    void raiseActorFlag(NxActorFlag flag) override { setActorFlags(actorFlags | flag); }
    void clearActorFlag(NxActorFlag flag) override { setActorFlags(actorFlags & ~flag); }
    void setSolverIterationCount(NxU32 count) override { settings.solverIterationCount = count; }
    NxU32 getSolverIterationCount() const override { return settings.solverIterationCount; }
    void setGroup(NxActorGroup value) override { group = value; }
    NxActorGroup getGroup() const override { return group; }

    void setLinearDamping(NxReal damping) override;
    NxReal getLinearDamping() const override { return settings.linearDamping; }
    void setAngularDamping(NxReal damping) override;
    NxReal getAngularDamping() const override { return settings.angularDamping; }
    void setMaxAngularVelocity(NxReal speed) override;
    NxReal getMaxAngularVelocity() const override { return settings.maxAngularVelocity; }

    void setLinearVelocity(const NxVec3& velocity) override;
    NxVec3 getLinearVelocity() const override;
    void setAngularVelocity(const NxVec3& velocity) override;
    NxVec3 getAngularVelocity() const override;
    void setLinearMomentum(const NxVec3& momentum) override;
    // Uses the stored mass, whereas setLinearMomentum divides by way of the body's inverse mass,
    // so the two must describe the same mass for a value to read back as it was set.
    NxVec3 getLinearMomentum() const override { return getLinearVelocity() * mass; }
    void setAngularMomentum(const NxVec3& momentum) override;
    NxVec3 getAngularMomentum() const override;

    void addForce(const NxVec3& force, NxForceMode mode, bool wakeUp) override;
    void addForceAtPos(const NxVec3& force, const NxVec3& pos, NxForceMode mode, bool wakeUp) override;
    void addForceAtLocalPos(const NxVec3& force, const NxVec3& pos, NxForceMode mode, bool wakeUp) override;
    void addLocalForce(const NxVec3& force, NxForceMode mode, bool wakeUp) override;
    void addLocalForceAtPos(const NxVec3& force, const NxVec3& pos, NxForceMode mode, bool wakeUp) override;
    void addLocalForceAtLocalPos(const NxVec3& force, const NxVec3& pos, NxForceMode mode, bool wakeUp) override;
    void addTorque(const NxVec3& torque, NxForceMode mode, bool wakeUp) override;
    void addLocalTorque(const NxVec3& torque, NxForceMode mode, bool wakeUp) override;

    void setGlobalPose(const NxMat34& pose) override;
    void setGlobalPosition(const NxVec3& position) override { setGlobalPose({getGlobalPose().M, position}); }
    void setGlobalOrientation(const NxMat33& rotation) override { setGlobalPose({rotation, getGlobalPosition()}); }
    NxMat34 getGlobalPose() const override;
    NxVec3 getGlobalPosition() const override { return getGlobalPose().t; }
    void moveGlobalPose(const NxMat34& pose) override;
    // Builds on the pending target rather than on the present pose, so that a position and then an
    // orientation asked for before the next sub-step are both reached.
    void moveGlobalPosition(const NxVec3& position) override { moveGlobalPose({nextPose().M, position}); }
    void moveGlobalOrientation(const NxMat33& rotation) override { moveGlobalPose({rotation, nextPose().t}); }

    NxReal getMass() const override { return mass; }
    NxVec3 getCMassGlobalPosition() const override;
    void setCMassOffsetLocalPose(const NxMat34& pose) override;
    NxU32 getNbShapes() const override { return static_cast<NxU32>(shapes.size()); }
    // Points into the vector's own storage, so the array is good only until publicShapes next
    // changes.
    NxShape* const* getShapes() const override { return publicShapes.data(); }

    /// Moved by forces and contacts: neither static nor kinematic.
    bool isSimulated() const { return hasBody && !(settings.flags & NX_BF_KINEMATIC); }
    bool collides() const { return !(actorFlags & NX_AF_DISABLE_COLLISION); }
    /// Whether it has a triangle mesh, which has no inside to push a body out of.
    bool hasSurface() const;
    void setSleepSpeeds(NxReal linear, NxReal angular) { body->setSleepingThresholds(linear, angular); }

    /// Prepares a sub-step of `seconds`, with `stepsLeft` to go in this simulation call, this one included.
    void beginSubStep(btScalar seconds, int stepsLeft);
    void limitSpin();
    void dropForces();

    const Material& material;
    std::vector<std::unique_ptr<Shape>> shapes;

private:
    /// Changes of velocity, or their rates.
    struct Push {
        btVector3 linear{0, 0, 0};
        btVector3 angular{0, 0, 0};
    };

    Actor(const NxActorDesc& desc, const Material& material, NxScene& scene, btDynamicsWorld& world);

    bool addShapes(const NxActorDesc& desc);
    bool weigh(NxReal density);
    /// The shapes' solids together, about a point of the actor's frame.
    MassProperties solidAbout(const btVector3& reference) const;
    void enterWorld(const NxActorDesc& desc);
    void setBodyFlags(NxU32 flags);
    void setActorFlags(NxU32 flags);
    void applyFlags();

    /// Whether the scene is telling of contacts, when nothing may change.
    bool isFrozen() const;
    // The body's transform is the actor's pose times massFrame, so the inverse takes massFrame off
    // again. With a centre of mass at (0, 1, 0), no rotation and the body at (5, 1, 0), the actor
    // is at (5, 0, 0).
    btTransform pose() const { return body->getWorldTransform() * massFrame.inverse(); }
    NxMat34 nextPose() const { return target.value_or(getGlobalPose()); }
    void place(const btTransform& pose);
    void approachTarget(int stepsLeft);
    void settle();

    NxVec3 worldDirection(const NxVec3& local) const;
    NxVec3 worldPoint(const NxVec3& local) const;
    btVector3 timesInertia(const btVector3& vector) const;
    void push(const Push& change, NxForceMode mode, bool wakeUp);
    void accelerate(const Push& change, btScalar factor);

    NxScene& scene;
    btDynamicsWorld& world;
    // Plain pointers beside the owning ones in shapes, because getShapes hands out an array of
    // NxShape*. It must be as long as shapes, whose size getNbShapes reports.
    std::vector<NxShape*> publicShapes;
    // Built without Bullet's tree of child boxes. It stands before body because members are
    // destroyed in reverse order: the body goes first, then the compound, then the shapes, and
    // Bullet holds only plain pointers from one to the next.
    btCompoundShape compound{false};
    std::unique_ptr<btRigidBody> body;

    // Also true for a kinematic actor. The body pointer cannot answer this, since pose() relies on
    // it in static actors too.
    bool hasBody = false;
    NxBodyDesc settings;
    NxU32 actorFlags = 0;
    NxActorGroup group = 0;

    btScalar mass = 0;
    // The principal moments along the body's own axes, which is why three numbers are enough and
    // timesInertia can multiply component by component.
    btVector3 inertia{0, 0, 0};
    btTransform massFrame = btTransform::getIdentity(); ///< In the actor's frame.

    // Where a kinematic actor is to be at the end of the simulation call. Empty when no move is
    // pending; the last sub-step empties it, as does settle.
    std::optional<NxMat34> target;
    // Rates per second, added afresh in each sub-step until dropForces clears them. A rate of 6
    // over three sub-steps of 1/60 s adds 0.1 each time, 0.3 in all.
    Push acceleration;
    Push smoothChange; ///< What is left to spread over the sub-steps.
};

} // namespace physx
