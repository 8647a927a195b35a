#pragma once

#include "physics/VoActor.h"

#include <maya/MFloatPoint.h>
#include <maya/MFloatVector.h>
#include <maya/MMatrix.h>

/// The part of a body's description that may change with every evaluation. A field without a comment is the
/// VoRigidBody attribute of its name; its default here is not that attribute's.
struct RigidBodyParameters {
    // Material and limits.
    float density = 10.0f;
    float dynamicFriction = 0.5f;
    float staticFriction = 0.5f;
    float bounciness = 0.5f;
    float linearDamping = 0.0f;
    float angularDamping = 0.0f;
    float maxAngularVelocity = 0.0f;
    float maxLinearVelocity = 0.0f; ///< below 0: no limit
    int solverIterationCount = 4;

    // Contacts.
    bool smoothMeshCollisionFlag = false;
    bool collisionFlag = false;
    bool responseFlag = false;
    bool enableFlag = false;   ///< an external body collides
    bool externalFlag = false; ///< the body is static; the solver writes this into the value it reads

    // Poses, in scene units.
    MMatrix geometryMatrix;  ///< the world pose in Maya, where the actor starts and a held or external one stays
    MMatrix pivotMatrix;     ///< `geometryMatrix` moved to the rotate pivot: the frame of the points and hulls
    MMatrix glueFrameMatrix; ///< the glue pose's frame, the parent of the simulated pose; identity without glue
    MMatrix standInMatrix;   ///< the collision shape's local transform; `SolverScale` does not apply to it
    int geometryShapeCount = 0;

    // Applied in every frame.
    MFloatVector force;
    MFloatPoint forcePos;
    ForceMode forceMode = {};
    ForceOption forceOption = {};
    MFloatVector torque;
    ForceMode torqueMode = {};
    TorqueOption torqueOption = {};

    // Applied once, at the release.
    MFloatVector snapForce;
    MFloatPoint snapForcePos;
    ForceMode snapForceMode = {};
    ForceOption snapForceOption = {};
    MFloatVector snapTorque;
    ForceMode snapTorqueMode = {};
    TorqueOption snapTorqueOption = {};

    // With Bullet these take the place of the fields without "bt".
    ForceMode btForceMode = {};
    ForceOption btForceOption = {};
    ForceMode btTorqueMode = {};
    ForceMode btSnapForceMode = {};
    ForceOption btSnapForceOption = {};
    ForceMode btSnapTorqueMode = {};

    // When glue lets go of the body, and how the body leaves.
    short snapOption = 0;
    double snapTime = 0.0;
    double snapDamping = 0.0;
    short tensileOption = 0;
    double tensile = 0.0;
    short trajectoryOption = 0;
    double randomRotation = 0.0;
    double randomTrajectory = 0.0;
    double randomVelocity = 0.0;
    double inheritedRotation = 0.0;  ///< scales the angular velocity at the release
    double inheritLocalMotion = 0.0; ///< scales the velocity that the body's motion in Maya gives it
    int rbSolverDelay = 0;

    // The actor's state in engine units, on the solver's output.
    MFloatVector simAngularVelocity;
    MFloatVector simLinearVelocity;
    MFloatVector simAngularMomentum;
    MFloatVector simLinearMomentum;
};
