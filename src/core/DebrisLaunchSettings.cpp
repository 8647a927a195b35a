/*
 * Reads the launch attributes of a node into plain settings, naming the fields in the order the
 * struct declares them, as C++ requires.
 */
#include "core/DebrisLaunchSettings.h"

#include "core/node/Inputs.h"

DebrisLaunchSettings DebrisLaunchAttributes::read(const Inputs& in) const
{
    return {.damping = in.number(Damping),
            .inheritedRotation = in.number(InheritedRot),
            .inheritedMotion = in.number(InheritedMot),
            .randomTrajectory = in.number(RandTraj),
            .randomVelocity = in.number(RandVel),
            .randomRotation = in.number(RandRot)};
}
