#pragma once

#include "NxShape.h"

#include <vector>

class NxScene;

using NxActorGroup = NxU16;

enum NxBodyFlag { NX_BF_KINEMATIC = 128 };
enum NxActorFlag { NX_AF_DISABLE_COLLISION = 1, NX_AF_DISABLE_RESPONSE = 2 };

/// Fixed in size because callers pass on whatever number their user chose; an unknown mode does nothing.
enum NxForceMode : int {
    NX_FORCE,
    NX_IMPULSE,
    NX_VELOCITY_CHANGE,
    NX_SMOOTH_IMPULSE,
    NX_SMOOTH_VELOCITY_CHANGE,
    NX_ACCELERATION
};

template <class Element>
class NxArray {
public:
    void pushBack(const Element& element) { elements.push_back(element); }
    void clear() { elements.clear(); }
    unsigned size() const { return static_cast<unsigned>(elements.size()); }
    auto begin() const { return elements.begin(); }
    auto end() const { return elements.end(); }

private:
    std::vector<Element> elements;
};

/// Mass, centre of mass and inertia come from the actor's shapes and density. No mass is given here, so a dynamic actor
/// needs a density above 0: one of density 0 and mass 0 is invalid, and is not made. So is one with a negative damping
/// or with a solver iteration count outside 1 to 255.
struct NxBodyDesc {
    NxVec3 linearVelocity;
    NxVec3 angularVelocity;
    NxReal linearDamping = 0;
    NxReal angularDamping = 0.05f;
    NxReal maxAngularVelocity = -1; ///< Negative: the SDK's NX_MAX_ANGULAR_VELOCITY.
    NxU32 flags = 0x900;
    NxU32 solverIterationCount = 4;
};

/// Borrows its body and shapes; NxScene::createActor copies them. A plane can only be a static actor's.
struct NxActorDesc {
    NxMat34 globalPose;
    const NxBodyDesc* body = nullptr; ///< None makes the actor static.
    NxReal density = 0;
    NxU32 flags = 0;
    NxActorGroup group = 0;
    void* userData = nullptr;
    NxArray<NxShapeDesc*> shapes;
};

/// Calls that do not suit the actor's kind (a force on a kinematic actor, a move on a dynamic one) are ignored.
class NxActor {
public:
    virtual NxScene& getScene() const = 0;
    virtual bool isDynamic() const = 0;
    virtual void raiseBodyFlag(NxBodyFlag flag) = 0;
    virtual void clearBodyFlag(NxBodyFlag flag) = 0;
    virtual bool readBodyFlag(NxBodyFlag flag) const = 0;
    virtual void raiseActorFlag(NxActorFlag flag) = 0;
    virtual void clearActorFlag(NxActorFlag flag) = 0;
    virtual void setSolverIterationCount(NxU32 count) = 0;
    virtual NxU32 getSolverIterationCount() const = 0;
    virtual void setGroup(NxActorGroup group) = 0;
    virtual NxActorGroup getGroup() const = 0;

    virtual void setLinearDamping(NxReal damping) = 0;
    virtual NxReal getLinearDamping() const = 0;
    virtual void setAngularDamping(NxReal damping) = 0;
    virtual NxReal getAngularDamping() const = 0;
    virtual void setMaxAngularVelocity(NxReal speed) = 0;
    virtual NxReal getMaxAngularVelocity() const = 0;

    virtual void setLinearVelocity(const NxVec3& velocity) = 0;
    virtual NxVec3 getLinearVelocity() const = 0;
    virtual void setAngularVelocity(const NxVec3& velocity) = 0;
    virtual NxVec3 getAngularVelocity() const = 0;
    virtual void setLinearMomentum(const NxVec3& momentum) = 0;
    virtual NxVec3 getLinearMomentum() const = 0;
    virtual void setAngularMomentum(const NxVec3& momentum) = 0;
    virtual NxVec3 getAngularMomentum() const = 0;

    // A force or an acceleration lasts for one NxScene::simulate.
    virtual void addForce(const NxVec3& force, NxForceMode mode, bool wakeUp) = 0;
    virtual void addForceAtPos(const NxVec3& force, const NxVec3& pos, NxForceMode mode, bool wakeUp) = 0;
    virtual void addForceAtLocalPos(const NxVec3& force, const NxVec3& pos, NxForceMode mode, bool wakeUp) = 0;
    virtual void addLocalForce(const NxVec3& force, NxForceMode mode, bool wakeUp) = 0;
    virtual void addLocalForceAtPos(const NxVec3& force, const NxVec3& pos, NxForceMode mode, bool wakeUp) = 0;
    virtual void addLocalForceAtLocalPos(const NxVec3& force, const NxVec3& pos, NxForceMode mode, bool wakeUp) = 0;
    virtual void addTorque(const NxVec3& torque, NxForceMode mode, bool wakeUp) = 0;
    virtual void addLocalTorque(const NxVec3& torque, NxForceMode mode, bool wakeUp) = 0;

    virtual void setGlobalPose(const NxMat34& pose) = 0;
    virtual void setGlobalPosition(const NxVec3& position) = 0;
    virtual void setGlobalOrientation(const NxMat33& orientation) = 0;
    virtual NxMat34 getGlobalPose() const = 0;
    virtual NxVec3 getGlobalPosition() const = 0;

    // Targets that a kinematic actor reaches in the next step, pushing what is in its way.
    virtual void moveGlobalPose(const NxMat34& pose) = 0;
    virtual void moveGlobalPosition(const NxVec3& position) = 0;
    virtual void moveGlobalOrientation(const NxMat33& orientation) = 0;

    virtual NxReal getMass() const = 0;
    virtual NxVec3 getCMassGlobalPosition() const = 0;
    virtual void setCMassOffsetLocalPose(const NxMat34& pose) = 0;

    virtual NxU32 getNbShapes() const = 0;
    virtual NxShape* const* getShapes() const = 0;

    void* userData = nullptr;

protected:
    ~NxActor() = default;
};
