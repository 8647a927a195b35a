/*
 * Turns what callers ask of an actor's motion into velocities of its Bullet body. The force and
 * torque calls bring their arguments into world space and end in push, which refuses them if the
 * actor cannot take them, and otherwise changes the velocity at once or adds to one of two sums.
 * Before each sub-step, beginSubStep spends those sums and then damps the result, or moves a
 * kinematic body part of the way to its target. The smooth sum uses itself up as the steps run
 * out, but the other lasts until dropForces.
 */
#include "Actor.h"
#include "Conversions.h"

#include <algorithm>

namespace physx {
namespace {

/// The other modes ask for a change of velocity, whatever the mass.
bool dependsOnMass(NxForceMode mode)
{
    return mode == NX_FORCE || mode == NX_IMPULSE || mode == NX_SMOOTH_IMPULSE;
}

btScalar keptShare(NxReal damping, btScalar seconds)
{
    return std::max(1 - damping * seconds, btScalar(0));
}

} // namespace

void Actor::setLinearVelocity(const NxVec3& velocity)
{
    if (isFrozen() || !isSimulated() || !velocity.isFinite())
        return;
    body->setLinearVelocity(toBullet(velocity));
    // Setting a velocity does not wake a Bullet body, and one that sleeps would not be moved by
    // it.
    body->activate();
}

void Actor::setAngularVelocity(const NxVec3& velocity)
{
    if (isFrozen() || !isSimulated() || !velocity.isFinite())
        return;
    body->setAngularVelocity(toBullet(velocity));
    body->activate();
}

NxVec3 Actor::getLinearVelocity() const
{
    return toNx(body->getLinearVelocity());
}

NxVec3 Actor::getAngularVelocity() const
{
    return toNx(body->getAngularVelocity());
}

void Actor::setLinearMomentum(const NxVec3& momentum)
{
    setLinearVelocity(momentum * body->getInvMass());
}

void Actor::setAngularMomentum(const NxVec3& momentum)
{
    setAngularVelocity(toNx(body->getInvInertiaTensorWorld() * toBullet(momentum)));
}

NxVec3 Actor::getAngularMomentum() const
{
    return toNx(timesInertia(body->getAngularVelocity()));
}

btVector3 Actor::timesInertia(const btVector3& vector) const
{
    const btMatrix3x3& axes = body->getWorldTransform().getBasis();
    // A vector times a matrix is a product with the transpose, which here turns the world vector
    // into the body's axes. There the inertia applies per component, and the left-hand product
    // turns the result back. Without rotation, inertia (1, 2, 3) takes (1, 1, 1) to (1, 2, 3).
    return axes * (inertia * (vector * axes));
}

NxVec3 Actor::worldDirection(const NxVec3& local) const
{
    // Local means the actor's frame, so this takes pose() and not the body's transform, whose axes
    // are the principal ones.
    return toNx(pose().getBasis() * toBullet(local));
}

NxVec3 Actor::worldPoint(const NxVec3& local) const
{
    return toNx(pose() * toBullet(local));
}

void Actor::addForce(const NxVec3& force, NxForceMode mode, bool wakeUp)
{
    // At the centre of mass the lever is zero, so the spin does not change.
    addForceAtPos(force, getCMassGlobalPosition(), mode, wakeUp);
}

void Actor::addForceAtPos(const NxVec3& force, const NxVec3& pos, NxForceMode mode, bool wakeUp)
{
    // In modes that ignore mass the value is multiplied by the mass first, so that the inverse
    // mass below cancels it: a velocity change of 3 on a mass of 2 becomes 6, then 3 again. The
    // spin then comes out as it would for the matching impulse.
    const btVector3 weighted = toBullet(force) * (dependsOnMass(mode) ? 1 : mass);
    const btVector3 lever = toBullet(pos) - body->getCenterOfMassPosition();
    push({weighted * body->getInvMass(), body->getInvInertiaTensorWorld() * lever.cross(weighted)}, mode, wakeUp);
}

void Actor::addForceAtLocalPos(const NxVec3& force, const NxVec3& pos, NxForceMode mode, bool wakeUp)
{
    addForceAtPos(force, worldPoint(pos), mode, wakeUp);
}

void Actor::addLocalForce(const NxVec3& force, NxForceMode mode, bool wakeUp)
{
    addForce(worldDirection(force), mode, wakeUp);
}

void Actor::addLocalForceAtPos(const NxVec3& force, const NxVec3& pos, NxForceMode mode, bool wakeUp)
{
    addForceAtPos(worldDirection(force), pos, mode, wakeUp);
}

void Actor::addLocalForceAtLocalPos(const NxVec3& force, const NxVec3& pos, NxForceMode mode, bool wakeUp)
{
    addForceAtPos(worldDirection(force), worldPoint(pos), mode, wakeUp);
}

void Actor::addTorque(const NxVec3& torque, NxForceMode mode, bool wakeUp)
{
    const btVector3 amount = toBullet(torque);
    // In modes that ignore mass the value is already a change of spin, so the inertia stays out of
    // it.
    push({.angular = dependsOnMass(mode) ? body->getInvInertiaTensorWorld() * amount : amount}, mode, wakeUp);
}

void Actor::addLocalTorque(const NxVec3& torque, NxForceMode mode, bool wakeUp)
{
    addTorque(worldDirection(torque), mode, wakeUp);
}

void Actor::push(const Push& change, NxForceMode mode, bool wakeUp)
{
    // One test serves both vectors: a component that is infinite or not a number leaves the sum
    // not finite, even where two opposite infinities meet.
    if (isFrozen() || !isSimulated() || !toNx(change.linear + change.angular).isFinite())
        return;
    // Without waking, a change gathered for a sleeping body stays in its sum, since beginSubStep
    // passes over inactive bodies.
    if (wakeUp)
        body->activate();

    const auto addTo = [&](Push& sum) { sum = {sum.linear + change.linear, sum.angular + change.angular}; };
    if (mode == NX_FORCE || mode == NX_ACCELERATION)
        addTo(acceleration);
    else if (mode == NX_SMOOTH_IMPULSE || mode == NX_SMOOTH_VELOCITY_CHANGE)
        addTo(smoothChange);
    else if (mode == NX_IMPULSE || mode == NX_VELOCITY_CHANGE)
        accelerate(change, 1);
}

void Actor::accelerate(const Push& change, btScalar factor)
{
    body->setLinearVelocity(body->getLinearVelocity() + change.linear * factor);
    body->setAngularVelocity(body->getAngularVelocity() + change.angular * factor);
}

void Actor::dropForces()
{
    acceleration = {};
}

void Actor::beginSubStep(btScalar seconds, int stepsLeft)
{
    // Has to come before the test for activity: settle puts a kinematic body to sleep, and it
    // could never set off again if sleeping bodies were passed over first.
    if (readBodyFlag(NX_BF_KINEMATIC))
        return approachTarget(stepsLeft);
    if (!isSimulated() || !body->isActive())
        return;

    // Taking 1/stepsLeft of what remains gives equal portions: 6 over three steps gives 2 of 6, 2
    // of 4 and 2 of 2, leaving nothing. stepsLeft must be at least 1.
    const btScalar share = 1 / static_cast<btScalar>(stepsLeft);
    accelerate(acceleration, seconds);
    accelerate(smoothChange, share);
    smoothChange = {smoothChange.linear * (1 - share), smoothChange.angular * (1 - share)};
    body->setLinearVelocity(body->getLinearVelocity() * keptShare(settings.linearDamping, seconds));
    body->setAngularVelocity(body->getAngularVelocity() * keptShare(settings.angularDamping, seconds));
}

/// Bullet takes a kinematic body's velocity from its change of place, and wakes whatever touches it unless it sleeps.
void Actor::approachTarget(int stepsLeft)
{
    const btTransform from = body->getWorldTransform();
    btTransform to = target ? toBullet(*target) * massFrame : from;
    // The last sub-step of a move drops the target, so the next call ends here. The body thus
    // keeps its velocity for the sub-step in which it arrives, and stops at the one after.
    if (to == from)
        return settle();

    // From 0 to 9 in three steps, a third of the way gives 3 and half of the rest gives 6. The
    // last step takes the target itself, free of interpolation rounding.
    if (stepsLeft > 1) {
        const btScalar share = 1 / static_cast<btScalar>(stepsLeft);
        to = btTransform(from.getRotation().slerp(to.getRotation(), share),
                         from.getOrigin().lerp(to.getOrigin(), share));
    } else {
        target.reset();
    }
    body->forceActivationState(DISABLE_DEACTIVATION);
    // Bullet measures a kinematic body's velocity from this transform to the world transform, so
    // it must hold the place where the sub-step began.
    body->setInterpolationWorldTransform(from);
    body->setWorldTransform(to);
}

/// At its target a kinematic actor stops, and sleeps so that it wakes nothing that touches it.
void Actor::settle()
{
    // Forced, because the plain setter has no effect on a body in the DISABLE_DEACTIVATION state
    // that approachTarget leaves behind.
    body->forceActivationState(ISLAND_SLEEPING);
    body->setLinearVelocity({0, 0, 0});
    body->setAngularVelocity({0, 0, 0});
    target.reset();
}

// Shortens the spin but keeps its axis: (0, 6, 8) has length 10, so a limit of 5 makes it (0, 3,
// 4).
void Actor::limitSpin()
{
    const btScalar speed = body->getAngularVelocity().length();
    if (isSimulated() && speed > settings.maxAngularVelocity)
        body->setAngularVelocity(body->getAngularVelocity() * (settings.maxAngularVelocity / speed));
}

} // namespace physx
