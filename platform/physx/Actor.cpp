/*
 * Carries an NxActor on a Bullet rigid body. `create` checks the description, builds the shapes,
 * weighs them if there is a body, and only then enters the world, so a refusal returns null with
 * the world untouched. Bullet places a body by its centre of mass and principal axes: its
 * transform is the actor's pose times `massFrame`, and the shapes inside the compound are moved by
 * the inverse to make up for it. `applyFlags` turns the flags into a dynamic, kinematic or static
 * body.
 */
#include "Actor.h"

#include "Conversions.h"
#include "Scene.h"

#include <NxPhysics.h>

#include <algorithm>

namespace physx {
namespace {

/// The ranges that the SDK accepts in a body's description.
bool isValid(const NxBodyDesc& body)
{
    return body.linearDamping >= 0 && body.angularDamping >= 0 && body.solverIterationCount >= 1 &&
           body.solverIterationCount <= 255;
}

/// A plane is endless, so it can only belong to a static actor.
bool canMove(const NxActorDesc& desc)
{
    return std::ranges::none_of(desc.shapes,
                                [](const NxShapeDesc* shape) { return shape->getType() == NX_SHAPE_PLANE; });
}

} // namespace

std::unique_ptr<Actor> Actor::create(const NxActorDesc& desc, const Material& material, NxScene& scene,
                                     btDynamicsWorld& world)
{
    if (desc.body && (!isValid(*desc.body) || !canMove(desc)))
        return nullptr;
    std::unique_ptr<Actor> actor(new Actor(desc, material, scene, world));
    // The order counts, as `weigh` needs the shapes that `addShapes` made. An actor without a body
    // is never weighed.
    if (!desc.globalPose.isFinite() || !actor->addShapes(desc) || (desc.body && !actor->weigh(desc.density)))
        return nullptr;
    actor->enterWorld(desc);
    return actor;
}

Actor::Actor(const NxActorDesc& desc, const Material& material, NxScene& scene, btDynamicsWorld& world)
    : material(material), scene(scene), world(world), hasBody(desc.body),
      settings(desc.body ? *desc.body : NxBodyDesc()), actorFlags(desc.flags), group(desc.group)
{
    userData = desc.userData;
    // A negative speed stands for the SDK's own setting, which is read once, here.
    if (settings.maxAngularVelocity < 0)
        settings.maxAngularVelocity = NxGetPhysicsSDK()->getParameter(NX_MAX_ANGULAR_VELOCITY);
}

Actor::~Actor()
{
    // An actor refused by `create` has no body yet. Otherwise the world has to let go of the body
    // before it is destroyed.
    if (body && body->isInWorld())
        world.removeRigidBody(body.get());
}

bool Actor::addShapes(const NxActorDesc& desc)
{
    for (const NxShapeDesc* shapeDesc : desc.shapes) {
        auto shape = Shape::create(*shapeDesc);
        if (!shape)
            return false;
        shape->actor = this;
        // `shapes` owns the shape; `publicShapes` holds plain pointers in the same order.
        publicShapes.push_back(shape.get());
        shapes.push_back(std::move(shape));
    }
    return !shapes.empty();
}

bool Actor::hasSurface() const
{
    return std::ranges::any_of(shapes, [](const auto& shape) { return shape->getType() == NX_SHAPE_MESH; });
}

bool Actor::weigh(NxReal density)
{
    // Written this way round so that NaN is refused too.
    if (!(density > 0))
        return false;

    // Summed about a point near the shapes, as the moments about a distant origin would drown in rounding.
    const btVector3 reference = shapes.front()->localPose * shapes.front()->centre;
    const MassProperties total = solidAbout(reference);
    mass = total.volume * density;
    // Refuses zero, infinity and NaN as well as numbers too small to keep full precision.
    if (!std::isnormal(mass) || mass < 0)
        return false;
    const MassProperties::Principal principal = total.principal();
    // The moments were summed for a density of 1, like the volume: a volume of 2 at density 3 has
    // a mass of 6, and the inertia grows by the same factor.
    inertia = principal.inertia * density;
    massFrame = principal.frame;
    // The frame was found relative to the reference point, so adding that back brings it into the
    // actor's space.
    massFrame.getOrigin() += reference;
    return std::isnormal(inertia.x()) && std::isnormal(inertia.y()) && std::isnormal(inertia.z());
}

MassProperties Actor::solidAbout(const btVector3& reference) const
{
    MassProperties total;
    for (const auto& shape : shapes)
        total += shape->solid.placedAt(
            btTransform(shape->localPose.getBasis(), shape->localPose * shape->centre - reference));
    return total;
}

void Actor::enterWorld(const NxActorDesc& desc)
{
    // Children go in by the order of `shapes`, which `setCMassOffsetLocalPose` relies on to match
    // them by index.
    for (const auto& shape : shapes)
        compound.addChildShape(massFrame.inverseTimes(shape->localPose), shape->collider.get());

    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &compound, inertia);
    info.m_startWorldTransform = toBullet(desc.globalPose) * massFrame;
    body = std::make_unique<btRigidBody>(info);
    body->setUserPointer(this);
    body->setFlags(0);
    world.addRigidBody(body.get());
    applyFlags();
    setLinearVelocity(settings.linearVelocity);
    setAngularVelocity(settings.angularVelocity);
}

void Actor::setBodyFlags(NxU32 flags)
{
    // Setting the same flags again must not drop a pending target or the gathered forces.
    if (!hasBody || flags == settings.flags)
        return;
    settings.flags = flags;
    target.reset();
    dropForces();
    applyFlags();
}

void Actor::setActorFlags(NxU32 flags)
{
    if (flags == actorFlags)
        return;
    actorFlags = flags;
    applyFlags();
}

void Actor::applyFlags()
{
    int flags = actorFlags & NX_AF_DISABLE_RESPONSE ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (isSimulated()) {
        body->setMassProps(mass, inertia);
        // Bullet stores gravity as a force, worked out from the mass, so the mass has to be set
        // first.
        body->setGravity(world.getGravity());
        body->forceActivationState(ACTIVE_TAG);
        body->setDeactivationTime(0);
    } else {
        body->setMassProps(0, {0, 0, 0});
        // Bullet derives a kinematic body's velocity from how far it is from this transform, so an
        // old one would give it a false speed.
        body->setInterpolationWorldTransform(body->getWorldTransform());
        flags |= hasBody ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    }
    // Replaces the whole set, and comes after `setMassProps`, which changes the static flag
    // itself.
    body->setCollisionFlags(flags);
    body->updateInertiaTensor();
}

void Actor::setLinearDamping(NxReal damping)
{
    // Negative values and NaN are ignored, and the old damping stays.
    if (damping >= 0)
        settings.linearDamping = damping;
}

void Actor::setAngularDamping(NxReal damping)
{
    if (damping >= 0)
        settings.angularDamping = damping;
}

void Actor::setMaxAngularVelocity(NxReal speed)
{
    if (speed >= 0)
        settings.maxAngularVelocity = speed;
}

NxMat34 Actor::getGlobalPose() const
{
    return toNx(pose());
}

bool Actor::isFrozen() const
{
    return static_cast<const Scene&>(scene).isReporting();
}

void Actor::setGlobalPose(const NxMat34& pose)
{
    if (isFrozen() || !pose.isFinite())
        return;
    // A jump cancels a move that is still pending.
    target.reset();
    place(toBullet(pose));
}

void Actor::moveGlobalPose(const NxMat34& pose)
{
    // Only notes the target; the body does not move here.
    if (!isFrozen() && readBodyFlag(NX_BF_KINEMATIC) && pose.isFinite())
        target = pose;
}

void Actor::place(const btTransform& pose)
{
    body->setWorldTransform(pose * massFrame);
    body->setInterpolationWorldTransform(body->getWorldTransform());
    body->updateInertiaTensor();
    body->activate();
    // At once, or all the actors made at one place since the last step would pair with each other.
    world.updateSingleAabb(body.get());
}

NxVec3 Actor::getCMassGlobalPosition() const
{
    return toNx(body->getCenterOfMassPosition());
}

void Actor::setCMassOffsetLocalPose(const NxMat34& localPose)
{
    if (!hasBody || !localPose.isFinite() || toBullet(localPose) == massFrame)
        return;
    // Taken before the frame changes. Shifting the frame by 1 along x moves the body by 1 and its
    // shapes by -1 within it, so the actor stays where it was.
    const btTransform unmoved = pose();
    massFrame = toBullet(localPose);
    // Passing false puts off the bounds, which are then recalculated once after the loop.
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
        compound.updateChildTransform(i, massFrame.inverseTimes(shapes[i]->localPose), false);
    compound.recalculateLocalAabb();
    place(unmoved);
}

} // namespace physx
