/*
 * Owns a Bullet world with the helpers it needs, steps it, and makes the actors that fit it. The
 * constructor builds the world at once, and create replaces it with a fresh one. After release
 * there is no world until the next create, and what goes through world() must wait for that.
 */
#include "physics/bullet/VoBulletScene.h"

#include "core/OpenGL.h"
#include "physics/bullet/VoBulletBoxActor.h"
#include "physics/bullet/VoBulletCapsuleActor.h"
#include "physics/bullet/VoBulletHeightFieldActor.h"
#include "physics/bullet/VoBulletHullActor.h"
#include "physics/bullet/VoBulletSphereActor.h"

#include <btBulletDynamicsCommon.h>

/// Each borrows those before it.
struct VoBulletScene::Parts {
    // Members are destroyed in reverse, so the world goes first, while what it borrows still
    // exists.
    btDefaultCollisionConfiguration collisionConfiguration;
    btCollisionDispatcher dispatcher{&collisionConfiguration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraintSolver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &constraintSolver, &collisionConfiguration};
};

VoBulletScene::VoBulletScene(VoSolver* engine) : VoScene(engine, Backend::Bullet)
{
    create();
}

// Defined here because the unique_ptr can delete Parts only where that type is complete.
VoBulletScene::~VoBulletScene() = default;

void VoBulletScene::create()
{
    release();
    m_parts = std::make_unique<Parts>();
    m_debugDrawer.setDebugMode(btIDebugDraw::DBG_DrawWireframe);
    world().setDebugDrawer(&m_debugDrawer);
    setGravity({0.0f, 10.0f, 0.0f});
}

void VoBulletScene::release()
{
    m_parts.reset();
}

btDiscreteDynamicsWorld& VoBulletScene::world() const
{
    return m_parts->world;
}

std::unique_ptr<VoBoxActor> VoBulletScene::newBoxActor() const
{
    return std::make_unique<VoBulletBoxActor>();
}

std::unique_ptr<VoSphereActor> VoBulletScene::newSphereActor() const
{
    return std::make_unique<VoBulletSphereActor>();
}

std::unique_ptr<VoCapsuleActor> VoBulletScene::newCapsuleActor() const
{
    return std::make_unique<VoBulletCapsuleActor>();
}

std::unique_ptr<VoHullActor> VoBulletScene::newHullActor() const
{
    return std::make_unique<VoBulletHullActor>();
}

std::unique_ptr<VoHeightFieldActor> VoBulletScene::newHeightFieldActor() const
{
    return std::make_unique<VoBulletHeightFieldActor>();
}

void VoBulletScene::stepWithSubSteps(float dt, int maxSubSteps, float fixedStep)
{
    // Bullet cuts dt into fixed steps and carries the rest over: 0.05 at a fixedStep of 0.02 runs
    // two and keeps 0.01. With maxSubSteps at 1, the second step's time is lost.
    world().stepSimulation(dt, maxSubSteps, fixedStep);
}

void VoBulletScene::setGravity(Vo::VoVector<float> gravity)
{
    world().setGravity(Vo::Bullet::toEngine(gravity));
}

void VoBulletScene::debugDraw(float scale)
{
    // The push and pop keep the scale from reaching whatever is drawn next.
    glPushMatrix();
    glScalef(scale, scale, scale);
    world().debugDrawWorld();
    glPopMatrix();
}

int VoBulletScene::getActorCount() const
{
    return world().getNumCollisionObjects();
}
