#pragma once

#include "core/math/VoMatrix.h"
#include "core/math/VoPoint.h"
#include "core/math/VoVector.h"
#include "physics/VoSolver.h"

#include <cstdint>

class VoScene;

/// What an actor of any shape is made from. The actor does not keep it.
struct ActorDescription {
    VoScene* scene = nullptr;
    Vo::VoMatrix<float> pose; ///< of the shape inside the actor; the world pose follows through `setTransform`
    float density = 0.0f;
    float restitution = 0.0f;
    float staticFriction = 0.0f;
    float dynamicFriction = 0.0f;
    bool smoothSphereCollisions = false; ///< only a PhysX hull reads it
    bool isStatic = false;               ///< the body gets no mass and never moves
};

/// The frame in which a force is given, and where on the body it acts. With any other value it does not act.
enum class ForceOption : short {
    LocalAtCentre = 1,
    LocalAtLocalPoint,
    LocalAtWorldPoint,
    WorldAtCentre,
    WorldAtLocalPoint,
    WorldAtWorldPoint,
};

/// The frame in which a torque is given.
enum class TorqueOption : short { Local = 1, World };

/// What the vector of a force or a torque stands for.
enum class ForceMode : short { Force, Impulse, VelocityChange, SmoothImpulse, SmoothVelocityChange, Acceleration };

/// The two things a contact does, which can be switched off one by one.
enum class ContactKind : int {
    Collision, ///< without it the body meets nothing
    Response,  ///< without it contacts are found, but push nothing
};

/// A rigid body in either engine. A concrete actor derives from one engine's base and from one shape's base, whose
/// creation variants give it its body and return true exactly when they have. Until then, and after `release`, only
/// `release`, `getBackendType` and the stored vector may be used.
///
/// Lengths are in engine units and angles in radians. Matrices are Maya's: rows are axes, row 3 is the translation.
/// Where an engine has no counterpart of an operation, it does nothing and answers zero.
class VoActor {
public:
    using Point = Vo::VoPoint<float>;
    using Vector = Vo::VoVector<float>;
    using Matrix = Vo::VoMatrix<float>;

    VoActor() = default;
    VoActor(const VoActor&) = delete;
    VoActor& operator=(const VoActor&) = delete;

    /// An actor must go before the world that it is in.
    virtual ~VoActor() = default;

    // A kinematic body is not simulated: it follows the poses given to it.
    virtual void makeKinematic() = 0;
    virtual void makeDynamic() = 0;
    virtual bool isKinematic() const = 0;
    virtual void setSolverIterationCount(int count) = 0;

    // Contacts.
    virtual void setGroup(std::uint16_t group) = 0;
    virtual std::uint16_t getGroup() const = 0;
    virtual void disableContacts(ContactKind kind) = 0;
    virtual void enableContacts(ContactKind kind) = 0;
    virtual void setRestitution(float restitution) = 0;
    virtual void setStaticFriction(float friction) = 0;
    virtual void setDynamicFriction(float friction) = 0;

    // Motion, in world space.
    virtual void setLinearDamping(float damping) = 0;
    virtual float getLinearDamping() const = 0;
    virtual void setAngularDamping(float damping) = 0;
    virtual float getAngularDamping() const = 0;
    virtual void setLinearVelocity(const Vector& velocity) = 0;
    virtual Vector getLinearVelocity() const = 0;
    virtual void setAngularVelocity(const Vector& velocity) = 0;
    virtual Vector getAngularVelocity() const = 0;
    virtual void setMaxAngularVelocity(float speed) = 0;
    virtual float getMaxAngularVelocity() const = 0;
    virtual void setLinearMomentum(const Vector& momentum) = 0;
    virtual Vector getLinearMomentum() const = 0;
    virtual void setAngularMomentum(const Vector& momentum) = 0;
    virtual Vector getAngularMomentum() const = 0;

    /// The options that act at the centre of mass do not read `position`.
    virtual void addForce(ForceOption option, ForceMode mode, const Vector& force, const Point& position) = 0;
    virtual void addTorque(TorqueOption option, ForceMode mode, const Vector& torque) = 0;

    // The pose. `set` puts the body there; `move` gives a kinematic body its target for the next step.
    virtual void setPosition(const Vector& position) = 0;
    virtual void movePosition(const Vector& position) = 0;
    virtual Vector getPosition() const = 0;
    virtual void setRotation(const Matrix& rotation) = 0;
    virtual void moveRotation(const Matrix& rotation) = 0;
    virtual void setTransform(const Matrix& pose) = 0;
    virtual void moveTransform(const Matrix& pose) = 0;
    virtual Matrix getTransform() const = 0;

    /// As `setRotation`, for a matrix that is already in the engine's own convention, with columns for axes.
    virtual void setRawOrientation(const Matrix& rotation) = 0;

    // Mass.
    virtual float getMass() const = 0;
    virtual Vector getCenterOfMassPosition() const = 0;
    virtual void setCenterOfMassLocalPose(const Matrix& pose) = 0;

    // A body of several shapes is described shape by shape and then created; a density of 0 makes it static.
    virtual int getShapeCount() const = 0;
    virtual void clearShapeDescriptions() = 0;
    virtual void* createInScene(VoScene* scene, float density) = 0;

    /// The engine's own object for the body, as `createInScene` returns it.
    virtual void* getNativeActor() const = 0;
    virtual void setUserData(void* data) = 0;

    /// Takes the body out of its scene and deletes it. Without a body it does nothing.
    virtual void release() = 0;

    /// Draws the body's shapes into the current OpenGL context.
    virtual void draw() const = 0;

    virtual Backend getBackendType() const = 0;

    /// A vector that the actor keeps for its user; the engines never read it.
    void setStoredVector(const Vector& vector) { m_storedVector = vector; }
    Vector* getStoredVector() { return &m_storedVector; }

private:
    Vector m_storedVector;
};
