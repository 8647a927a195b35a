#pragma once

#include <maya/MObject.h>

class Inputs;

/// How the debris of a slab or a sweep sets off: its pieces, and the secondary debris that comes off them, each with
/// settings of their own. Each random amount is the full width of an even spread about 0.
struct DebrisLaunchSettings {
    double damping = 1; ///< scales the speed
    /// How much an uneven deformation spins debris: 0 gives both ends the speed of the centre, 1 leaves each its own.
    double inheritedRotation = 1;
    double inheritedMotion = 1; ///< the share of the deform layer's own movement that is handed on
    double randomTrajectory = 0;
    double randomVelocity = 0; ///< as a share of the speed
    double randomRotation = 1;

    bool operator==(const DebrisLaunchSettings&) const = default;
};

/// The `Debris` attributes with which the Slab and the Sweep node say how their pieces set off, and their one reader.
/// Each node declares them in its own place, among its other piece attributes and with limits of its own.
struct DebrisLaunchAttributes {
    DebrisLaunchSettings read(const Inputs& in) const;

    MObject Damping, InheritedRot, InheritedMot, RandTraj, RandRot, RandVel;
};
