#pragma once

#include "physics/VoActor.h"
#include "physics/bullet/BulletConversions.h"

#include <btBulletDynamicsCommon.h>

#include <memory>

class VoBulletScene;

/// What the Bullet actors of all shapes share. No body is kinematic: one that is held falls during each step, and is
/// put back by the next move. Poses are read from the motion state, which is one fixed step late.
class VoBulletActor : virtual public VoActor {
public:
    ~VoBulletActor() override { VoBulletActor::release(); }

    void makeKinematic() override {}
    /// Wakes the body, which may have fallen asleep while it was held.
    void makeDynamic() override { m_body->activate(); }
    bool isKinematic() const override { return false; }

    void setRestitution(float restitution) override { m_body->setRestitution(restitution); }
    // There is one friction, so the later call wins.
    void setStaticFriction(float friction) override { m_body->setFriction(friction); }
    void setDynamicFriction(float friction) override { m_body->setFriction(friction); }

    void setLinearDamping(float damping) override { m_body->setDamping(damping, getAngularDamping()); }
    float getLinearDamping() const override { return m_body->getLinearDamping(); }
    void setAngularDamping(float damping) override { m_body->setDamping(getLinearDamping(), damping); }
    float getAngularDamping() const override { return m_body->getAngularDamping(); }
    void setLinearVelocity(const Vector& velocity) override;
    Vector getLinearVelocity() const override;
    void setAngularVelocity(const Vector& velocity) override;
    Vector getAngularVelocity() const override;

    // Everything is taken in the world frame, a position as an offset from the centre of mass, and every mode but
    // the impulse as a force. The body is not woken.
    void addForce(ForceOption option, ForceMode mode, const Vector& force, const Point& position) override;
    void addTorque(TorqueOption option, ForceMode mode, const Vector& torque) override;

    void setPosition(const Vector& position) override;
    void movePosition(const Vector& position) override { setPosition(position); }
    Vector getPosition() const override { return getTransform().translation(); }
    void setRotation(const Matrix& rotation) override;
    void moveRotation(const Matrix& rotation) override { setRotation(rotation); }
    /// Also stops the body.
    void setTransform(const Matrix& pose) override;
    void moveTransform(const Matrix& pose) override { setTransform(pose); }
    Matrix getTransform() const override;

    float getMass() const override { return m_mass; }
    void release() override;
    Backend getBackendType() const override { return Backend::Bullet; }

    // What has no counterpart in this back-end.
    void setSolverIterationCount(int) override {}
    void setGroup(std::uint16_t) override {}
    std::uint16_t getGroup() const override { return 0; }
    void disableContacts(ContactKind) override {}
    void enableContacts(ContactKind) override {}
    void setMaxAngularVelocity(float) override {}
    float getMaxAngularVelocity() const override { return 0.0f; }
    void setLinearMomentum(const Vector&) override {}
    Vector getLinearMomentum() const override { return {}; }
    void setAngularMomentum(const Vector&) override {}
    Vector getAngularMomentum() const override { return {}; }
    void setRawOrientation(const Matrix&) override {}
    Vector getCenterOfMassPosition() const override { return {}; }
    void setCenterOfMassLocalPose(const Matrix&) override {}
    int getShapeCount() const override { return 0; }
    void clearShapeDescriptions() override {}
    void* createInScene(VoScene*, float) override { return nullptr; }
    void* getNativeActor() const override { return nullptr; }
    void setUserData(void*) override {}
    void draw() const override {}

protected:
    /// Puts a body at the scene's origin; a mass of 0 makes it static. The shape may own whatever it borrows, and
    /// `shapeOffset` places it inside the object that the actor stands for. False for a scene of another engine, and
    /// for a size or mass that is not finite, which would spoil every body that it touches.
    bool createBody(VoScene* scene, std::shared_ptr<btCollisionShape> shape, float mass,
                    const Matrix& shapeOffset = {});

    static float massOf(const ActorDescription& description, double volume);

    /// Always true, so that it can end a creation.
    bool setMaterial(float restitution, float friction);

private:
    void placeBody(const btTransform& pose);

    VoBulletScene* m_scene = nullptr;
    std::shared_ptr<btCollisionShape> m_shape;
    btDefaultMotionState m_motionState;
    std::unique_ptr<btRigidBody> m_body;
    Matrix m_shapeOffset;
    Matrix m_inverseShapeOffset;
    float m_mass = 0.0f;
};
