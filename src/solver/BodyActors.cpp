#include "solver/BodyActors.h"

#include "core/math/MayaAdapters.h"
#include "physics/VoBoxActor.h"
#include "physics/VoCapsuleActor.h"
#include "physics/VoHeightFieldActor.h"
#include "physics/VoHullActor.h"
#include "physics/VoScene.h"
#include "physics/VoSphereActor.h"
#include "solver/Poses.h"

using Vo::Maya::toMaya;
using Vo::Maya::toVo;

namespace {

/// Makes a body's actor in the shape that its `StandInOption` names. Each shape gives null when it is refused.
class BodyShapes {
public:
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
        if (models.isEmpty() || !models[0].valid)
            return nullptr;
        auto actor = m_scene.newHeightFieldActor();
        const bool created = actor->create(m_description, inEngineUnits(models[0]), m_body.heightFieldAxis,
                                           m_units.scaleLength(m_body.heightFieldExtent));
        return created ? std::move(actor) : box();
    }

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
    if (!record.actor)
        return record;

    record.active = true;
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
