/*
 * Creates the actors that stand for Maya bodies and carries state both ways around each simulation
 * step. A body starts out kinematic and follows Maya's pose. Once its motion state reaches letGo,
 * it is made dynamic with the velocity and spin of its last frame, and from then on the engine
 * moves it. The record carries what must last between frames: the previous pose, whether the body
 * is released, and the easing of its spin limit. Poses are rigid and in engine units, while
 * stretch goes into the hull's points and is multiplied back in when results are written.
 */
#include "solver/BodyActors.h"

#include "core/math/Conversions.h"
#include "core/math/MayaAdapters.h"
#include "physics/VoBoxActor.h"
#include "physics/VoCapsuleActor.h"
#include "physics/VoHeightFieldActor.h"
#include "physics/VoHullActor.h"
#include "physics/VoScene.h"
#include "physics/VoSphereActor.h"
#include "solver/EngineUnits.h"

#include <maya/MTransformationMatrix.h>

#include <cmath>

using Vo::Maya::toMaya;
using Vo::Maya::toVo;

namespace {

/// Makes a body's actor in the shape that its `StandInOption` names. Each shape gives null when it is refused.
class BodyShapes {
public:
    // The description is built from the body and the units, and the body is held by reference, so
    // this object is meant to live no longer than the call that creates the actor.
    BodyShapes(const VoRigidBodyData& body, VoScene& scene, const EngineUnits& units)
        : m_body(body), m_scene(scene),
          m_units(units), m_description{&scene,          toVo(body.standInMatrix), body.density,
                                        body.bounciness, body.staticFriction,      body.dynamicFriction}
    {
        m_description.smoothSphereCollisions = body.smoothMeshCollisionFlag;
        m_description.isStatic = body.externalFlag;
    }

    std::unique_ptr<VoActor> create() const
    {
        switch (m_body.standInOption) {
        case BodyStandIn::Box:
            return box();
        case BodyStandIn::Sphere:
            return sphere();
        case BodyStandIn::Capsule:
            return capsule();
        case BodyStandIn::HeightField:
        case BodyStandIn::Terrain:
            return heightField();
        default:
            return hull();
        }
    }

private:
    std::unique_ptr<VoActor> box() const
    {
        const VoActor::Vector halfExtents(m_body.standInBoxDimX, m_body.standInBoxDimY, m_body.standInBoxDimZ);
        auto actor = m_scene.newBoxActor();
        return actor->create(m_description, m_units.scaleVector(halfExtents)) ? std::move(actor) : nullptr;
    }

    std::unique_ptr<VoActor> sphere() const
    {
        auto actor = m_scene.newSphereActor();
        return actor->create(m_description, m_units.scaleLength(m_body.standInSphereRadius)) ? std::move(actor)
                                                                                             : nullptr;
    }

    std::unique_ptr<VoActor> capsule() const
    {
        auto actor = m_scene.newCapsuleActor();
        const bool created = actor->create(m_description, m_units.scaleLength(m_body.standInCapsuleRadius),
                                           m_units.scaleLength(m_body.standInCapsuleHeight));
        return created ? std::move(actor) : nullptr;
    }

    std::unique_ptr<VoActor> hull() const
    {
        Vo::VoArray<VoHullActorModel> models;
        for (const VoHullActorModel& model : *m_body.hullModels)
            models.append(inEngineUnits(model));
        auto actor = m_scene.newHullActor();
        // A refused hull falls back to the box, and null comes out only if the box is refused as
        // well.
        if (!actor->createMulti(m_description, models))
            return box();
        actor->setLinearVelocity({});
        actor->setAngularVelocity({});
        actor->setLinearMomentum({});
        actor->setAngularMomentum({});
        return actor;
    }

    std::unique_ptr<VoActor> heightField() const
    {
        const auto& models = *m_body.hullModels;
        // Without a valid model there is no actor at all. The box stands in only when the engine
        // refuses a model that is valid.
        if (models.isEmpty() || !models[0].valid)
            return nullptr;
        auto actor = m_scene.newHeightFieldActor();
        const bool created = actor->create(m_description, inEngineUnits(models[0]), m_body.heightFieldAxis,
                                           m_units.scaleLength(m_body.heightFieldExtent));
        return created ? std::move(actor) : box();
    }

    // Takes the model by value, so the body's own points stay in scene units. The actor's pose has
    // no scale, so the stretch must go into the points here. With a stretch of 2 along x and a
    // solver scale of 10, the point (1, 0, 0) becomes (20, 0, 0).
    VoHullActorModel inEngineUnits(VoHullActorModel model) const
    {
        const MMatrix stretch = stretchPart(m_body.geometryMatrix);
        for (VoActor::Point& point : model.points) {
            const VoActor::Vector scaled = m_units.scaleVector(toVo(toMaya(VoActor::Vector(point)) * stretch));
            point = {scaled.x(), scaled.y(), scaled.z()};
        }
        return model;
    }

    const VoRigidBodyData& m_body;
    VoScene& m_scene;
    EngineUnits m_units;
    ActorDescription m_description;
};

} // namespace

VoExternalActor createBodyActor(const VoRigidBodyData& body, VoScene& scene, const EngineUnits& units, void* userData)
{
    VoExternalActor record;
    record.id = body.rigidBodyID;
    record.actor = BodyShapes(body, scene, units).create();
    // A refused body still returns a record with its id, so callers must check for the actor
    // before using it.
    if (!record.actor)
        return record;

    record.active = true;
    // The pose has to be set from the start, because handOver measures the body's motion against
    // it.
    record.pose = mayaPose(body, units);
    record.actor->setSolverIterationCount(body.solverIterationCount);
    record.actor->makeKinematic();
    record.actor->setUserData(userData);
    record.actor->setTransform(record.pose);
    if (body.cMassFlag)
        record.actor->setCenterOfMassLocalPose(units.scalePose(toVo(body.cMassLocalPose)));
    return record;
}

VoActor::Matrix mayaPose(const VoRigidBodyData& body, const EngineUnits& units)
{
    return units.scalePose(toVo(rigidPart(body.geometryMatrix)));
}

namespace {

/// A body may leave with a spin above its own limit, which closes in on it from here.
constexpr float spinLimitAtRelease = 100.0f;

bool isBullet(const VoActor& actor)
{
    return actor.getBackendType() == Backend::Bullet;
}

void switchContacts(VoActor& actor, ContactKind kind, bool on)
{
    if (on)
        actor.enableContacts(kind);
    else
        actor.disableContacts(kind);
}

void applyMaterial(VoActor& actor, const VoRigidBodyData& body)
{
    actor.setRestitution(body.bounciness);
    actor.setStaticFriction(body.staticFriction);
    actor.setDynamicFriction(body.dynamicFriction);
}

void applySnapForces(VoActor& actor, const VoRigidBodyData& body)
{
    const bool bullet = isBullet(actor);
    // Bullet has its own force option and modes, but the torque option below is shared by both
    // engines.
    actor.addForce(bullet ? body.btSnapForceOption : body.snapForceOption,
                   bullet ? body.btSnapForceMode : body.snapForceMode, toVo(body.snapForce), toVo(body.snapForcePos));
    actor.addTorque(body.snapTorqueOption, bullet ? body.btSnapTorqueMode : body.snapTorqueMode, toVo(body.snapTorque));
}

void applySteadyForces(VoActor& actor, const VoRigidBodyData& body)
{
    const bool bullet = isBullet(actor);
    actor.addForce(bullet ? body.btForceOption : body.forceOption, bullet ? body.btForceMode : body.forceMode,
                   toVo(body.force), toVo(body.forcePos));
    actor.addTorque(body.torqueOption, bullet ? body.btTorqueMode : body.torqueMode, toVo(body.torque));
}

/// The body leaves with its motion over the last frame. A PhysX actor has already reached its last target, whereas a
/// Bullet actor has fallen during the step, so there Maya's pose stands in for it.
void handOver(VoExternalActor& record, const VoRigidBodyData& body, const EngineUnits& units, double framesPerSecond)
{
    VoActor& actor = *record.actor;
    // This comes before the velocities and forces, which a kinematic body does not take up.
    actor.makeDynamic();
    record.released = true;
    record.easingMaxAngularVelocity = true;
    record.easedMaxAngularVelocity = spinLimitAtRelease;

    const VoActor::Matrix now = isBullet(actor) ? mayaPose(body, units) : actor.getTransform();
    // Both poses are in engine units and one frame apart. A move of 0.5 in a frame at 24 frames
    // per second gives a velocity of 12.
    const MVector velocity = toMaya(now.translation() - record.pose.translation()) * framesPerSecond;
    const MEulerRotation to = rotationOf(toMaya(now));
    // The same rotation has many Euler angles, and a plain difference could count a full turn too
    // many. From 179 to -179 degrees, the start is rewritten as -181, so the spin is 2 degrees per
    // frame and not -358.
    const MEulerRotation from = rotationOf(toMaya(record.pose)).closestSolution(to);
    const MVector spin = (to.asVector() - from.asVector()) * framesPerSecond;

    // The launch velocity is in scene units and must be scaled to match the measured one. Spin
    // contains no length, so it needs no scaling.
    actor.setLinearVelocity(toVo(velocity * body.inheritLocalMotion + body.launchVelocity * units.solverScale));
    actor.setAngularVelocity(toVo((spin + body.launchSpin) * body.inheritedRotation));
    applySnapForces(actor, body);
}

/// The limit for this frame: it closes a fifth of its gap to the target, and the last 5 at once.
float easeMaxAngularVelocity(VoExternalActor& record, float target)
{
    const float gap = target - record.easedMaxAngularVelocity;
    if (std::abs(gap) < 5.0f)
        record.easingMaxAngularVelocity = false;
    // With a target of 50, the limit goes from 100 to 90, then 82, then 75.6, and so on. Once the
    // gap is below 5 the flag is cleared, and the target is then returned directly until a
    // hand-over starts the easing again.
    return record.easingMaxAngularVelocity ? record.easedMaxAngularVelocity += gap / 5.0f : target;
}

void limitSpeed(VoActor& actor, float limit)
{
    const VoActor::Vector velocity = actor.getLinearVelocity();
    // A negative limit means no limit. The speed must exceed a limit of at least 0, so the
    // division is never by zero. A speed of 20 with a limit of 5 is multiplied by 0.25, which
    // keeps its direction.
    if (const float speed = velocity.length(); limit >= 0.0f && speed > limit)
        actor.setLinearVelocity(velocity * (limit / speed));
}

} // namespace

void updateExternalBody(VoActor& actor, const VoRigidBodyData& body, const EngineUnits& units)
{
    actor.moveTransform(mayaPose(body, units));
    switchContacts(actor, ContactKind::Collision, body.enableFlag);
    applyMaterial(actor, body);
}

void updateDetailBody(VoExternalActor& record, const VoRigidBodyData& body, const EngineUnits& units,
                      double framesPerSecond)
{
    VoActor& actor = *record.actor;
    // The released flag makes the hand-over happen once. After it, Maya's pose no longer moves the
    // actor, whatever the motion state says.
    if (!record.released && body.motionState == VoRigidBodyData::held)
        actor.moveTransform(mayaPose(body, units));
    else if (!record.released && body.motionState >= VoRigidBodyData::letGo)
        handOver(record, body, units, framesPerSecond);

    actor.setAngularDamping(body.angularDamping);
    actor.setLinearDamping(body.linearDamping);
    // This follows the hand-over, which restarts the easing, so the first released frame already
    // gets an eased limit.
    actor.setMaxAngularVelocity(easeMaxAngularVelocity(record, body.maxAngularVelocity));
    switchContacts(actor, ContactKind::Collision, body.collisionFlag);
    switchContacts(actor, ContactKind::Response, body.responseFlag);
    // The launch velocity set by handOver is capped here too.
    limitSpeed(actor, body.maxLinearVelocity);
    applySteadyForces(actor, body);
    applyMaterial(actor, body);
    // Kept for the next call, where handOver takes the difference from it as the motion over one
    // frame.
    record.pose = actor.getTransform();
}

void writeSimulatedState(VoRigidBodyData& result, const VoExternalActor& record, const EngineUnits& units)
{
    const VoActor& actor = *record.actor;
    MMatrix pose = toMaya(actor.getTransform());
    // Row 3 of a Maya matrix is the translation. Only that was scaled for the engine, so only that
    // is divided back.
    for (unsigned axis = 0; axis < 3; ++axis)
        pose[3][axis] /= units.solverScale;

    // The geometry matrix is its stretch times its rigid part. Here the simulated pose takes the
    // place of the rigid part, so scale and shear survive.
    const MMatrix world = stretchPart(result.geometryMatrix) * pose;
    // Solves pivotMatrix * motion * glueFrameMatrix = world for the motion. Matrix order matters,
    // so each inverse has to stay on its own side.
    const MTransformationMatrix motion(result.pivotMatrix.inverse() * world * result.glueFrameMatrix.inverse());
    result.simulatedPosition = motion.translation(MSpace::kTransform);
    result.simulatedRotation = motion.eulerRotation().asVector();

    result.simAngularMomentum = toFloat(toMaya(actor.getAngularMomentum()));
    result.simAngularVelocity = toFloat(toMaya(actor.getAngularVelocity()));
    result.simLinearMomentum = toFloat(toMaya(actor.getLinearMomentum()));
    result.simLinearVelocity = toFloat(toMaya(actor.getLinearVelocity()));
    if (record.released)
        result.motionState = VoRigidBodyData::simulated;
}
