/*
 * Fits a Bullet world to this SDK's rules at three points of a sub-step. While pairs are collided,
 * collidePair decides which may touch. Before the solver runs, solveConstraints sets the friction
 * and restitution of the contact points. Before bodies move, integrateTransforms limits their spin
 * and, if NX_CONTINUOUS_CD is on, holds fast ones back from triangle meshes. Objects are traced to
 * their actors through Actor::of, so each body in this world must belong to one.
 */
#include "World.h"

#include "Actor.h"

#include <algorithm>
#include <vector>

namespace physx {
namespace {

/// Below this speed of one surface along the other, static friction holds.
constexpr btScalar slidingSpeed = 0.05f;

void dropContacts(btBroadphasePair& pair, btDispatcher& dispatcher)
{
    if (!pair.m_algorithm)
        return;
    // The algorithm owns the pair's contacts, so destroying it removes them; otherwise the solver
    // would go on using old ones after collision was switched off. Its memory came from the
    // dispatcher and goes back there. The null makes Bullet find a new algorithm if the pair may
    // collide again.
    pair.m_algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
    pair.m_algorithm = nullptr;
}

void collidePair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info)
{
    const Actor& first = Actor::of(*static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject));
    const Actor& second = Actor::of(*static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject));
    if (first.collides() && second.collides() && (first.isSimulated() || second.isSimulated()))
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    else
        dropContacts(pair, dispatcher);
}

bool isSliding(const btPersistentManifold& contact, const btManifoldPoint& point)
{
    const auto velocityOf = [&](const btCollisionObject* object) {
        const btRigidBody& body = *btRigidBody::upcast(object);
        return body.getVelocityInLocalPoint(point.getPositionWorldOnB() - body.getCenterOfMassPosition());
    };
    const btVector3 relative = velocityOf(contact.getBody0()) - velocityOf(contact.getBody1());
    // The normal has length 1, so the cross product is as long as the part of the velocity along
    // the surface. A relative velocity of (0.03, -2, 0) on a normal of (0, 1, 0) gives 0.03, below
    // 0.05, so static friction holds however hard the landing.
    return relative.cross(point.m_normalWorldOnB).length2() > slidingSpeed * slidingSpeed;
}

bool isSolid(const btCollisionObject& object)
{
    return Actor::of(object).collides() && object.hasContactResponse();
}

/// The share of `motion` that takes a body's centre at most halfway to the surface.
btScalar safeShare(const btRigidBody& body, const btVector3& motion, btCollisionObject& surface)
{
    const btTransform from(btMatrix3x3::getIdentity(), body.getCenterOfMassPosition());
    // The ray is twice as long as the motion, so its hit fraction is already the share wanted.
    // With a motion of 1 and a surface 0.5 ahead, the ray of 2 is hit at 0.25, and the body moves
    // 0.25. Without a hit the fraction stays 1.
    const btTransform to(btMatrix3x3::getIdentity(), from.getOrigin() + motion * 2);
    btCollisionWorld::ClosestRayResultCallback hit(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &surface, surface.getCollisionShape(), surface.getWorldTransform(), hit);
    return hit.m_closestHitFraction;
}

/// The least of those shares over all the surfaces but the body itself.
btScalar leastSafeShare(const btRigidBody& body, const btVector3& motion,
                        const std::vector<btCollisionObject*>& surfaces)
{
    btScalar share = 1;
    for (btCollisionObject* surface : surfaces)
        if (surface != &body)
            share = std::min(share, safeShare(body, motion, *surface));
    return share;
}

} // namespace

World::World(const NxPhysicsSDK& sdk)
    : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration), sdk(sdk)
{
    dispatcher.setNearCallback(collidePair);
}

void World::removeAllBodies()
{
    btOverlappingPairCache* pairs = broadphase.getOverlappingPairCache();
    while (pairs->getNumOverlappingPairs() > 0) {
        const btBroadphasePair& last = pairs->getOverlappingPairArray()[pairs->getNumOverlappingPairs() - 1];
        pairs->removeOverlappingPair(last.m_pProxy0, last.m_pProxy1, &dispatcher);
    }
    m_nonStaticRigidBodies.clear();
    // Calls the collision world's version on purpose: the dynamics world's would search its list
    // of moving bodies, emptied above, for each one.
    while (m_collisionObjects.size() > 0)
        btCollisionWorld::removeCollisionObject(m_collisionObjects[m_collisionObjects.size() - 1]);
}

void World::solveConstraints(btContactSolverInfo& info)
{
    // The parameter may be negative, as its default of -2 is, while Bullet expects a speed.
    info.m_restitutionVelocityThreshold = std::abs(sdk.getParameter(NX_BOUNCE_THRESHOLD));
    // Done in each sub-step and before the base class solves, because Bullet fills new contact
    // points with its own combined values and sliding can begin or end at any time.
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
        combineMaterials(*dispatcher.getManifoldByIndexInternal(i));
    btDiscreteDynamicsWorld::solveConstraints(info);
}

void World::combineMaterials(btPersistentManifold& contact) const
{
    const NxMaterialDesc& a = Actor::of(*contact.getBody0()).material.values();
    const NxMaterialDesc& b = Actor::of(*contact.getBody1()).material.values();
    for (int i = 0; i < contact.getNumContacts(); ++i) {
        btManifoldPoint& point = contact.getContactPoint(i);
        point.m_combinedRestitution = (a.restitution + b.restitution) / 2;
        point.m_combinedFriction =
            isSliding(contact, point)
                ? (a.dynamicFriction + b.dynamicFriction) / 2 * sdk.getParameter(NX_DYN_FRICT_SCALING)
                : (a.staticFriction + b.staticFriction) / 2 * sdk.getParameter(NX_STA_FRICT_SCALING);
    }
}

void World::integrateTransforms(btScalar seconds)
{
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
        Actor::of(*m_nonStaticRigidBodies[i]).limitSpin();
    if (sdk.getParameter(NX_CONTINUOUS_CD) != 0)
        holdBackFromSurfaces(seconds);
    btDiscreteDynamicsWorld::integrateTransforms(seconds);
}

/// A body whose centre crosses a triangle within one sub-step is pushed out on the far side, and lost. So a fast one
/// only closes in, at its full velocity, until the contact stops it.
void World::holdBackFromSurfaces(btScalar seconds)
{
    const std::vector<btCollisionObject*> surfaces = solidSurfaces();
    for (int i = 0; i < m_nonStaticRigidBodies.size() && !surfaces.empty(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        const btVector3 motion = body.getLinearVelocity() * seconds;
        // The base class adds the whole motion afterwards, so the body is first set back by the
        // part to be left out: at a share of 0.25, back by 0.75 of the motion, then forward by all
        // of it.
        if (Actor::of(body).isSimulated() && isSolid(body) && !motion.fuzzyZero())
            body.translate(motion * (leastSafeShare(body, motion, surfaces) - 1));
    }
}

std::vector<btCollisionObject*> World::solidSurfaces() const
{
    std::vector<btCollisionObject*> surfaces;
    for (int i = 0; i < m_collisionObjects.size(); ++i)
        if (Actor::of(*m_collisionObjects[i]).hasSurface() && isSolid(*m_collisionObjects[i]))
            surfaces.push_back(m_collisionObjects[i]);
    return surfaces;
}

} // namespace physx
