#pragma once

#include "exchange/VoRigidBodyData.h"
#include "rigid/EulerPose.h"

#include <maya/MMatrix.h>
#include <maya/MPoint.h>
#include <maya/MVector.h>

/// When the glue lets go, numbered as `SnapOption`. With any other value it holds.
enum class GlueRule : short { Sticky, OffsetTensile, Time, TangentTensile };

/// The surface whose strain the rules measure, numbered as `TensileOption`.
enum class GlueTensile : short { Deform, Pressure };

/// Which way a body leaves, numbered as `TrajectoryOption`. Any other value means `DeformNormal`.
enum class GlueTrajectory : short { DeformDelta, DeformNormal, PressureDelta, PressureNormal };

/// What moves a released body, numbered as `SolverOption`. Either way it starts on particles.
enum class GlueFlight : short { Particles, RigidBody };

/// One body in the glue's care. Places are in the surfaces' object space unless they say otherwise.
struct GluedBody {
    unsigned element = 0;        ///< its index on the GlueSolver's arrays
    VoRigidBodyData description; ///< `simulatedPosition` is where it is bound; one that is not valid is left alone
    EulerPose pose;              ///< the motion since it was bound

    // The binding.
    double u = 0;
    double v = 0;
    MVector bindOffset;     ///< from the surface to the body
    MMatrix outOfBindFrame; ///< the inverse of the source surface's frame at (u, v)

    // The last step on which it was held.
    MPoint lastSurfacePoint; ///< on the surface that its rule measures
    MVector previousRotation;

    // The flight, in world space.
    int releasedFrames = 0;  ///< 0 while it is held, 1 on the step that releases it
    int firstParticle = 0;   ///< the second follows it
    MVector particleAxis;    ///< from the first to the second
    MVector releaseVelocity; ///< zero again once the particles carry it
    MVector releaseSpin;

    const MVector& bindPosition() const { return description.simulatedPosition; }
};
