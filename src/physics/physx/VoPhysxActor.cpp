/*
 * Wraps one PhysX actor. Creation runs in stages: enter finds the scene and may make a material,
 * addShape collects shapes in the actor description, and createActor submits it. The later calls
 * convert their values and pass them to the SDK actor, so they need a creation that succeeded.
 * Unlike the Bullet actor, this one tells apart local and world frames, and placing a body from
 * moving it.
 */
#include "physics/physx/VoPhysxActor.h"

#include "physics/physx/VoPhysxScene.h"

#include <optional>

using namespace Vo::Physx;

namespace {

constexpr bool wakeUp = true;

std::optional<NxActorFlag> flagThatDisables(ContactKind kind)
{
    switch (kind) {
    case ContactKind::Collision:
        return NX_AF_DISABLE_COLLISION;
    case ContactKind::Response:
        return NX_AF_DISABLE_RESPONSE;
    }
    // Reached for a value outside the enum; the callers then leave the flags alone.
    return std::nullopt;
}

} // namespace

bool VoPhysxActor::enter(VoScene* scene)
{
    m_scene = dynamic_cast<VoPhysxScene*>(scene);
    return m_scene && m_scene->hasWorld();
}

bool VoPhysxActor::enter(const ActorDescription& description)
{
    if (!enter(description.scene))
        return false;
    // Has to come before addShape, which stamps the material index on the shape. If no material
    // can be made, the earlier index stays and the creation fails.
    const auto index =
        m_scene->createMaterial(description.restitution, description.staticFriction, description.dynamicFriction);
    m_materialIndex = index.value_or(m_materialIndex);
    return index.has_value();
}

void VoPhysxActor::addShape(NxShapeDesc& shape, const NxMat34& localPose)
{
    shape.localPose = localPose;
    shape.materialIndex = m_materialIndex;
    // Only the pointer is stored, so the shape description must live until the actor has been
    // submitted.
    m_actorDescription.shapes.pushBack(&shape);
}

bool VoPhysxActor::createActor(float density)
{
    if (density != 0.0f)
        return createDynamicActor(density);
    // Without a body description the SDK makes a static actor, so density 0 means immovable.
    // createDynamicActor skips this test and attaches a body whatever the density.
    m_actorDescription.body = nullptr;
    return submitDescription();
}

bool VoPhysxActor::createDynamicActor(float density)
{
    m_actorDescription.body = &m_bodyDescription;
    m_actorDescription.density = density;
    return submitDescription();
}

bool VoPhysxActor::submitDescription()
{
    m_nxActor = m_scene->nxScene->createActor(m_actorDescription);
    return m_nxActor != nullptr;
}

bool VoPhysxActor::createPosed(const ActorDescription& description, NxShapeDesc& shape)
{
    if (!enter(description))
        return false;
    // The pose places the shape inside the actor, whose own global pose is left as the description
    // has it.
    addShape(shape, shapePose(description.pose));
    return createActor(description.density);
}

bool VoPhysxActor::createPlaced(VoScene* scene, const Vector& position, float density, NxShapeDesc& shape)
{
    if (!enter(scene))
        return false;
    // Here the position goes to the actor and the shape sits at its origin, the reverse of
    // createPosed. No material is made, so the shape takes the index already held.
    m_actorDescription.globalPose.t = toSdk(position);
    addShape(shape, NxMat34());
    return createActor(density);
}

void* VoPhysxActor::createInScene(VoScene* scene, float density)
{
    // Uses the shapes collected so far; none is added here.
    return enter(scene) && createActor(density) ? m_nxActor : nullptr;
}

void VoPhysxActor::release()
{
    // Goes through the actor's own scene, so m_scene is not needed. Clearing the pointer makes a
    // second call do nothing.
    if (m_nxActor)
        m_nxActor->getScene().releaseActor(*m_nxActor);
    m_nxActor = nullptr;
}

NxMaterial& VoPhysxActor::material() const
{
    return *m_nxActor->getScene().getMaterialFromIndex(m_materialIndex);
}

void VoPhysxActor::disableContacts(ContactKind kind)
{
    if (const auto flag = flagThatDisables(kind))
        m_nxActor->raiseActorFlag(*flag);
}

void VoPhysxActor::enableContacts(ContactKind kind)
{
    if (const auto flag = flagThatDisables(kind))
        m_nxActor->clearActorFlag(*flag);
}

void VoPhysxActor::setLinearVelocity(const Vector& velocity)
{
    m_nxActor->setLinearVelocity(toSdk(velocity));
}

VoActor::Vector VoPhysxActor::getLinearVelocity() const
{
    return fromSdk(m_nxActor->getLinearVelocity());
}

void VoPhysxActor::setAngularVelocity(const Vector& velocity)
{
    m_nxActor->setAngularVelocity(toSdk(velocity));
}

VoActor::Vector VoPhysxActor::getAngularVelocity() const
{
    return fromSdk(m_nxActor->getAngularVelocity());
}

void VoPhysxActor::setLinearMomentum(const Vector& momentum)
{
    // Momentum is mass times velocity, so 6 on a body of mass 2 sets a speed of 3.
    m_nxActor->setLinearMomentum(toSdk(momentum));
}

VoActor::Vector VoPhysxActor::getLinearMomentum() const
{
    return fromSdk(m_nxActor->getLinearMomentum());
}

void VoPhysxActor::setAngularMomentum(const Vector& momentum)
{
    m_nxActor->setAngularMomentum(toSdk(momentum));
}

VoActor::Vector VoPhysxActor::getAngularMomentum() const
{
    return fromSdk(m_nxActor->getAngularMomentum());
}

void VoPhysxActor::addForce(ForceOption option, ForceMode mode, const Vector& force, const Point& position)
{
    const NxVec3 amount = toSdk(force);
    const NxVec3 point(position.x(), position.y(), position.z());
    // A plain cast, so the values of ForceMode have to match the SDK's NxForceMode.
    const auto sdkMode = static_cast<NxForceMode>(mode);
    // The first half of an option's name is the frame of the force, the second that of the point.
    // The two centre options ignore the position.
    switch (option) {
    case ForceOption::LocalAtCentre:
        return m_nxActor->addLocalForce(amount, sdkMode, wakeUp);
    case ForceOption::LocalAtLocalPoint:
        return m_nxActor->addLocalForceAtLocalPos(amount, point, sdkMode, wakeUp);
    case ForceOption::LocalAtWorldPoint:
        return m_nxActor->addLocalForceAtPos(amount, point, sdkMode, wakeUp);
    case ForceOption::WorldAtCentre:
        return m_nxActor->addForce(amount, sdkMode, wakeUp);
    case ForceOption::WorldAtLocalPoint:
        return m_nxActor->addForceAtLocalPos(amount, point, sdkMode, wakeUp);
    case ForceOption::WorldAtWorldPoint:
        return m_nxActor->addForceAtPos(amount, point, sdkMode, wakeUp);
    default:
        return;
    }
}

void VoPhysxActor::addTorque(TorqueOption option, ForceMode mode, const Vector& torque)
{
    if (option == TorqueOption::Local)
        m_nxActor->addLocalTorque(toSdk(torque), static_cast<NxForceMode>(mode), wakeUp);
    else if (option == TorqueOption::World)
        m_nxActor->addTorque(toSdk(torque), static_cast<NxForceMode>(mode), wakeUp);
}

void VoPhysxActor::setPosition(const Vector& position)
{
    m_nxActor->setGlobalPosition(toSdk(position));
}

void VoPhysxActor::movePosition(const Vector& position)
{
    // Sets a target that a kinematic actor travels to during the next step, pushing what it meets;
    // setPosition puts the actor there at once.
    m_nxActor->moveGlobalPosition(toSdk(position));
}

VoActor::Vector VoPhysxActor::getPosition() const
{
    return fromSdk(m_nxActor->getGlobalPosition());
}

void VoPhysxActor::setRotation(const Matrix& rotation)
{
    // Only the rotation block is used, so a translation in the matrix has no effect.
    m_nxActor->setGlobalOrientation(toSdk(rotation).M);
}

void VoPhysxActor::moveRotation(const Matrix& rotation)
{
    m_nxActor->moveGlobalOrientation(toSdk(rotation).M);
}

void VoPhysxActor::setTransform(const Matrix& pose)
{
    // Leaves the velocities as they are, whereas the Bullet actor stops its body here.
    m_nxActor->setGlobalPose(toSdk(pose));
}

void VoPhysxActor::moveTransform(const Matrix& pose)
{
    m_nxActor->moveGlobalPose(toSdk(pose));
}

VoActor::Matrix VoPhysxActor::getTransform() const
{
    return fromSdk(m_nxActor->getGlobalPose());
}

void VoPhysxActor::setRawOrientation(const Matrix& rotation)
{
    // Not transposed, unlike in setRotation: the element at row 0, column 1 stays there instead of
    // going to row 1, column 0. The same rotation matrix therefore turns the actor the opposite
    // way.
    m_nxActor->setGlobalOrientation(upperBlock(rotation));
}

VoActor::Vector VoPhysxActor::getCenterOfMassPosition() const
{
    // Differs from getPosition, which gives the actor's origin, once the mass is not centred on
    // that origin.
    return fromSdk(m_nxActor->getCMassGlobalPosition());
}

void VoPhysxActor::setCenterOfMassLocalPose(const Matrix& pose)
{
    // The pose is relative to the actor's frame, not to the world.
    m_nxActor->setCMassOffsetLocalPose(toSdk(pose));
}
