#pragma once

#include "physics/VoActor.h"
#include "physics/physx/PhysxConversions.h"

#include <NxPhysics.h>

class VoPhysxScene;

/// What the PhysX actors of all shapes share. The SDK's actor belongs to its scene, and outlives this object.
class VoPhysxActor : virtual public VoActor {
public:
    void makeKinematic() override { m_nxActor->raiseBodyFlag(NX_BF_KINEMATIC); }
    void makeDynamic() override { m_nxActor->clearBodyFlag(NX_BF_KINEMATIC); }
    bool isKinematic() const override { return m_nxActor->readBodyFlag(NX_BF_KINEMATIC); }
    void setSolverIterationCount(int count) override { m_nxActor->setSolverIterationCount(static_cast<NxU32>(count)); }

    void setGroup(std::uint16_t group) override { m_nxActor->setGroup(group); }
    std::uint16_t getGroup() const override { return m_nxActor->getGroup(); }
    void disableContacts(ContactKind kind) override;
    void enableContacts(ContactKind kind) override;

    // An actor made without material values shares the scene's default material with the ground plane.
    void setRestitution(float restitution) override { material().setRestitution(restitution); }
    void setStaticFriction(float friction) override { material().setStaticFriction(friction); }
    void setDynamicFriction(float friction) override { material().setDynamicFriction(friction); }

    void setLinearDamping(float damping) override { m_nxActor->setLinearDamping(damping); }
    float getLinearDamping() const override { return m_nxActor->getLinearDamping(); }
    void setAngularDamping(float damping) override { m_nxActor->setAngularDamping(damping); }
    float getAngularDamping() const override { return m_nxActor->getAngularDamping(); }
    void setMaxAngularVelocity(float speed) override { m_nxActor->setMaxAngularVelocity(speed); }
    float getMaxAngularVelocity() const override { return m_nxActor->getMaxAngularVelocity(); }
    void setLinearVelocity(const Vector& velocity) override;
    Vector getLinearVelocity() const override;
    void setAngularVelocity(const Vector& velocity) override;
    Vector getAngularVelocity() const override;
    void setLinearMomentum(const Vector& momentum) override;
    Vector getLinearMomentum() const override;
    void setAngularMomentum(const Vector& momentum) override;
    Vector getAngularMomentum() const override;

    void addForce(ForceOption option, ForceMode mode, const Vector& force, const Point& position) override;
    void addTorque(TorqueOption option, ForceMode mode, const Vector& torque) override;

    void setPosition(const Vector& position) override;
    void movePosition(const Vector& position) override;
    Vector getPosition() const override;
    void setRotation(const Matrix& rotation) override;
    void moveRotation(const Matrix& rotation) override;
    void setTransform(const Matrix& pose) override;
    void moveTransform(const Matrix& pose) override;
    Matrix getTransform() const override;
    void setRawOrientation(const Matrix& rotation) override;

    float getMass() const override { return m_nxActor->getMass(); }
    Vector getCenterOfMassPosition() const override;
    void setCenterOfMassLocalPose(const Matrix& pose) override;

    int getShapeCount() const override { return static_cast<int>(m_nxActor->getNbShapes()); }
    void clearShapeDescriptions() override { m_actorDescription.shapes.clear(); }
    void* createInScene(VoScene* scene, float density) override;

    void* getNativeActor() const override { return m_nxActor; }
    void setUserData(void* data) override { m_nxActor->userData = data; }
    void release() override;

    /// Nothing to do: the SDK draws all shapes, in the scene's debug view.
    void draw() const override {}
    Backend getBackendType() const override { return Backend::Physx; }

protected:
    // The phases of a creation. Each tells whether the creation can go on.

    /// False for a scene of another engine or without a world.
    bool enter(VoScene* scene);
    /// Enters the description's scene, and gives the actor a material of its own.
    bool enter(const ActorDescription& description);

    /// Makes the actor of the shapes described so far. A density of 0 makes it static.
    bool createActor(float density);
    /// Asks for a body whatever the density.
    bool createDynamicActor(float density);

    /// An actor at the origin, with the shape at the description's pose inside it.
    bool createPosed(const ActorDescription& description, NxShapeDesc& shape);
    /// An actor at `position`, with the shape at its origin and the default material.
    bool createPlaced(VoScene* scene, const Vector& position, float density, NxShapeDesc& shape);

    void addShape(NxShapeDesc& shape, const NxMat34& localPose);

    VoPhysxScene* m_scene = nullptr;
    NxBodyDesc m_bodyDescription;
    NxActorDesc m_actorDescription;

private:
    NxMaterial& material() const;
    bool submitDescription();

    NxActor* m_nxActor = nullptr;
    NxMaterialIndex m_materialIndex = 0;
};
