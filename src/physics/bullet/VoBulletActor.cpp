/*
 * Runs one Bullet rigid body on behalf of an actor. createBody checks its input, keeps the shape
 * and offset, and adds the body to the scene's world; the setters and getters need that body, so
 * call them only after it has succeeded. Moves go through placeBody, which writes the pose to both
 * the motion state and the body. Release an actor while its scene still has the world that the
 * body was added to.
 */
#include "physics/bullet/VoBulletActor.h"

#include "physics/bullet/VoBulletScene.h"

using namespace Vo::Bullet;

namespace {

bool hasFiniteSize(const btCollisionShape& shape)
{
    btVector3 low;
    btVector3 high;
    shape.getAabb(btTransform::getIdentity(), low, high);
    return isFinite(high - low);
}

} // namespace

bool VoBulletActor::createBody(VoScene* scene, std::shared_ptr<btCollisionShape> shape, float mass,
                               const Matrix& shapeOffset)
{
    // Has to come first: release takes the old body out of the old m_scene's world, and the next
    // line overwrites that pointer. If creation then fails, the actor is left without a body.
    release();
    m_scene = dynamic_cast<VoBulletScene*>(scene);
    if (!m_scene || !m_scene->hasWorld() || !std::isfinite(mass) || !hasFiniteSize(*shape))
        return false;

    m_shape = std::move(shape);
    m_mass = mass;
    m_shapeOffset = shapeOffset;
    m_inverseShapeOffset = Matrix(shapeOffset).inverse();

    btVector3 inertia(0, 0, 0);
    if (mass != 0)
        m_shape->calculateLocalInertia(mass, inertia);
    // The motion state outlives the body and may hold an earlier pose, which btRigidBody would
    // read as its start.
    m_motionState.setWorldTransform(btTransform::getIdentity());
    m_body = std::make_unique<btRigidBody>(mass, &m_motionState, m_shape.get(), inertia);
    m_scene->world().addRigidBody(m_body.get());
    return true;
}

float VoBulletActor::massOf(const ActorDescription& description, double volume)
{
    return description.isStatic ? 0.0f : static_cast<float>(volume * description.density);
}

bool VoBulletActor::setMaterial(float restitution, float friction)
{
    setRestitution(restitution);
    setStaticFriction(friction);
    return true;
}

void VoBulletActor::release()
{
    // The world points to the body and the body to the shape, so they are let go in this order.
    if (m_body)
        m_scene->world().removeRigidBody(m_body.get());
    m_body.reset();
    m_shape.reset();
}

void VoBulletActor::setLinearVelocity(const Vector& velocity)
{
    m_body->setLinearVelocity(toEngine(velocity));
    m_body->updateInertiaTensor();
}

VoActor::Vector VoBulletActor::getLinearVelocity() const
{
    return fromEngine(m_body->getLinearVelocity());
}

void VoBulletActor::setAngularVelocity(const Vector& velocity)
{
    m_body->setAngularVelocity(toEngine(velocity));
    m_body->updateInertiaTensor();
}

VoActor::Vector VoBulletActor::getAngularVelocity() const
{
    return fromEngine(m_body->getAngularVelocity());
}

void VoBulletActor::addForce(ForceOption option, ForceMode mode, const Vector& force, const Point& position)
{
    if (option < ForceOption::LocalAtCentre || option > ForceOption::WorldAtWorldPoint)
        return;
    const bool atCentre = option == ForceOption::LocalAtCentre || option == ForceOption::WorldAtCentre;
    // Bullet adds lever x force as a torque: lever (1, 0, 0) with force (0, 0, 2) gives (0, -2,
    // 0), while a zero lever gives none.
    const btVector3 lever = atCentre ? btVector3(0, 0, 0) : toEngine(position);
    if (mode == ForceMode::Impulse)
        m_body->applyImpulse(toEngine(force), lever);
    else
        m_body->applyForce(toEngine(force), lever);
}

void VoBulletActor::addTorque(TorqueOption, ForceMode mode, const Vector& torque)
{
    if (mode == ForceMode::Impulse)
        m_body->applyTorqueImpulse(toEngine(torque));
    else
        m_body->applyTorque(toEngine(torque));
}

void VoBulletActor::placeBody(const btTransform& pose)
{
    if (!isFinite(pose))
        return;
    m_motionState.setWorldTransform(pose);
    m_body->setCenterOfMassTransform(pose);
    // At once, or all the bodies made at the origin since the last step would pair with each other.
    m_scene->world().updateSingleAabb(m_body.get());
}

void VoBulletActor::setPosition(const Vector& position)
{
    placeBody(btTransform(m_motionState.m_graphicsWorldTrans.getBasis(), toEngine(position)));
}

void VoBulletActor::setRotation(const Matrix& rotation)
{
    placeBody(btTransform(toEngine(rotation).getBasis(), m_motionState.m_graphicsWorldTrans.getOrigin()));
}

void VoBulletActor::setTransform(const Matrix& pose)
{
    // The offset applies before the pose. An offset of 1 along y and a pose at (5, 0, 0) give
    // toEngine (5, 1, 0), and getTransform takes the 1 off again. The velocities are cleared even
    // if placeBody refuses the pose.
    placeBody(toEngine(m_shapeOffset * pose));
    setLinearVelocity({});
    setAngularVelocity({});
}

VoActor::Matrix VoBulletActor::getTransform() const
{
    return m_inverseShapeOffset * fromEngine(m_motionState.m_graphicsWorldTrans);
}
