/*
 * Copies the base-class parameters alone, and empties a description by marking it invalid and
 * dropping its points.
 */
#include "exchange/VoRigidBodyData.h"

void VoRigidBodyData::copyParameters(const VoRigidBodyData& other)
{
    static_cast<RigidBodyParameters&>(*this) = other;
}

void VoRigidBodyData::clear()
{
    valid = false;
    motionState = held;
    vertexCount = 0;
    points = MPointArray();
    geometryShapeCount = 0;
}
