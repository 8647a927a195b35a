/*
 * Splits world matrices with Maya's own decomposition, so that stretch times rigid pose gives the
 * matrix back.
 */
#include "solver/EngineUnits.h"

#include <maya/MTransformationMatrix.h>

MMatrix rigidPart(const MMatrix& world)
{
    MMatrix pose = MTransformationMatrix(world).asRotateMatrix();
    for (unsigned axis = 0; axis < 3; ++axis)
        pose[3][axis] = world[3][axis];
    return pose;
}

MMatrix stretchPart(const MMatrix& world)
{
    // A rotation's transpose is its inverse, so this takes the rotation off the right.
    MMatrix stretch = world * MTransformationMatrix(world).asRotateMatrix().transpose();
    for (unsigned axis = 0; axis < 3; ++axis)
        stretch[3][axis] = 0.0;
    return stretch;
}

MEulerRotation rotationOf(const MMatrix& pose)
{
    return MTransformationMatrix(pose).eulerRotation();
}
