/*
 * Builds box actors in two ways. The single-box creations fill one reused description through
 * onlyShape and hand it to createPosed or createPlaced of the base class. For a compound,
 * reserveShapes sets up the storage and setShape then lists the boxes one by one. Both ways use
 * the same list of pointers in the actor's description, so a single-box creation first drops the
 * boxes listed before it.
 */
#include "physics/physx/VoPhysxBoxActor.h"

#include <algorithm>

using namespace Vo::Physx;

NxBoxShapeDesc& VoPhysxBoxActor::onlyShape(const Vector& halfExtents)
{
    clearShapeDescriptions();
    // Half extents, not full sizes: (1, 2, 3) gives a box of 2 by 4 by 6.
    m_shapeDescription.dimensions = toSdk(halfExtents);
    return m_shapeDescription;
}

bool VoPhysxBoxActor::create(const ActorDescription& description, const Vector& halfExtents)
{
    return createPosed(description, onlyShape(halfExtents));
}

bool VoPhysxBoxActor::createWithPose(VoScene* scene, const Matrix& pose, const Vector& halfExtents, float density,
                                     float restitution, float staticFriction, float dynamicFriction)
{
    return create({scene, pose, density, restitution, staticFriction, dynamicFriction}, halfExtents);
}

bool VoPhysxBoxActor::createAt(VoScene* scene, const Vector& position, const Matrix& rotation,
                               const Vector& halfExtents, float density, float restitution, float staticFriction,
                               float dynamicFriction)
{
    const Matrix pose = fromSdk(NxMat34(toSdk(rotation).M, toSdk(position)));
    return createWithPose(scene, pose, halfExtents, density, restitution, staticFriction, dynamicFriction);
}

bool VoPhysxBoxActor::createMoving(VoScene* scene, const Vector& position, const Vector& halfExtents, float density,
                                   const Vector& linearVelocity, const Vector& angularVelocity)
{
    // Has to precede the creation, since the body description carries the velocities that the new
    // body starts with.
    m_bodyDescription.linearVelocity = toSdk(linearVelocity);
    m_bodyDescription.angularVelocity = toSdk(angularVelocity);
    return createAtPosition(scene, position, halfExtents, density);
}

bool VoPhysxBoxActor::createAtPosition(VoScene* scene, const Vector& position, const Vector& halfExtents, float density)
{
    return createPlaced(scene, position, density, onlyShape(halfExtents));
}

void VoPhysxBoxActor::reserveShapes(int count)
{
    if (!m_shapes.empty())
        clearShapeDescriptions();
    // A negative count becomes 0, as the cast would turn -1 into a huge size.
    m_shapes.assign(static_cast<std::size_t>(std::max(count, 0)), NxBoxShapeDesc());
}

void VoPhysxBoxActor::setShape(int index, const Vector& localPosition, const Vector& halfExtents)
{
    if (index < 0 || index >= std::ssize(m_shapes))
        return;
    NxBoxShapeDesc& shape = m_shapes[index];
    shape.dimensions = toSdk(halfExtents);
    shape.localPose.t = toSdk(localPosition);
    // The list keeps the element's address, which holds until the next reserveShapes.
    m_actorDescription.shapes.pushBack(&shape);
}
