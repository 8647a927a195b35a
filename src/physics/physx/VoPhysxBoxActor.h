/*
 * Declares a box actor that stores its shape descriptions itself, because the actor's description
 * in the base class refers to shapes by address.
 */
#pragma once

#include "physics/VoBoxActor.h"
#include "physics/physx/VoPhysxActor.h"

#include <vector>

class VoPhysxBoxActor final : public VoPhysxActor, public VoBoxActor {
public:
    bool create(const ActorDescription& description, const Vector& halfExtents) override;
    bool createWithPose(VoScene* scene, const Matrix& pose, const Vector& halfExtents, float density, float restitution,
                        float staticFriction, float dynamicFriction) override;
    bool createAt(VoScene* scene, const Vector& position, const Matrix& rotation, const Vector& halfExtents,
                  float density, float restitution, float staticFriction, float dynamicFriction) override;
    bool createMoving(VoScene* scene, const Vector& position, const Vector& halfExtents, float density,
                      const Vector& linearVelocity, const Vector& angularVelocity) override;
    bool createAtPosition(VoScene* scene, const Vector& position, const Vector& halfExtents, float density) override;

    /// A second call also empties the shape list, which would point at the boxes that it replaces.
    void reserveShapes(int count) override;
    void setShape(int index, const Vector& localPosition, const Vector& halfExtents) override;

private:
    // Empties the shape list and returns the member box with its new size, ready to be listed
    // again by the creation.
    NxBoxShapeDesc& onlyShape(const Vector& halfExtents);

    NxBoxShapeDesc m_shapeDescription;
    // Sized by reserveShapes alone. setShape rejects an index beyond the end instead of growing
    // the vector, since a reallocation would leave the listed addresses dangling.
    std::vector<NxBoxShapeDesc> m_shapes;
};
