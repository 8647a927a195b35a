#pragma once

#include "core/containers/VoArray.h"
#include "exchange/ExchangeData.h"
#include "exchange/RigidBodyParameters.h"
#include "exchange/SharedValue.h"
#include "physics/VoHeightFieldActor.h"
#include "physics/VoHullActorModel.h"

#include <maya/MFloatMatrix.h>
#include <maya/MPoint.h>
#include <maya/MPointArray.h>
#include <maya/MString.h>
#include <maya/MVector.h>

/// A body's collision shape, numbered as `StandInOption`. The solver takes any other number for a hull.
enum class BodyStandIn : short { HeightField = 1, Box = 2, Sphere = 3, Capsule = 4, Hull = 7, Terrain = 8 };

/// One rigid body, on its way from a VoRigidBody node through the glue to a VoSolver, and from there, with its
/// simulated pose, to a GlueObject. Lengths are in scene units, rotations are XYZ Euler angles in radians.
class VoRigidBodyData : public ExchangeData<VoRigidBodyData>, public RigidBodyParameters {
public:
    static inline const MTypeId id = TypeIds::rigidBodyData;
    static constexpr const char* className = "VoRigidBodyData";

    // The values of `motionState`. It is a count, which the GlueSolver goes on raising once it has let go.
    static constexpr int held = 0;      ///< the body follows its pose in Maya
    static constexpr int letGo = 1;     ///< the solver is to release it into dynamics
    static constexpr int simulated = 3; ///< on the solver's output: it has

    /// Takes the `RigidBodyParameters` alone. The GlueSolver keeps its bind data in the fields that this leaves.
    void copyParameters(const VoRigidBodyData& other);

    /// Makes the description invalid and forgets its points. The hull models and all settings stay.
    void clear();

    MString name;        ///< full path of the transform that drives `GeometryMatrix`; hides the data type's `name()`
    int rigidBodyID = 0; ///< the body's id, by which the solver, fields and constraints find it
    bool valid = false;  ///< the description holds a body; read nothing else without it
    int motionState = held;
    short solverOption = 0; ///< the attribute `SolverOption`

    // The geometry, in the frame of `pivotMatrix`. It changes only at a rebuild, but is copied several times a frame.
    int vertexCount = 0;
    SharedValue<MPointArray> points;                       ///< the vertices of all the meshes
    SharedValue<Vo::VoArray<VoHullActorModel>> hullModels; ///< one for each `GeometryShape` element, not yet scaled

    // The collision shape.
    BodyStandIn standInOption = {};
    float standInBoxDimX = 0.0f; ///< half extents
    float standInBoxDimY = 0.0f;
    float standInBoxDimZ = 0.0f;
    float standInSphereRadius = 0.0f;
    float standInCapsuleRadius = 0.0f;
    float standInCapsuleHeight = 0.0f;
    VerticalAxis heightFieldAxis = {};
    float heightFieldExtent = 0.0f;
    bool cMassFlag = false;      ///< use `cMassLocalPose` in place of the shape's own centre of mass
    MFloatMatrix cMassLocalPose; ///< the centre of mass inside the actor

    // Written by the GlueSolver alone.
    MVector launchVelocity; ///< added to the linear velocity at the release
    MVector launchSpin;     ///< added to the angular velocity
    MPoint spanStart;       ///< the two of `points` that lie farthest apart
    MPoint spanEnd;
    MPoint spanCenter; ///< halfway between them

    // The solver's translation and rotation, between `pivotMatrix` and `glueFrameMatrix`. In the GlueSolver's own
    // copies they hold the bind pose.
    MVector simulatedPosition;
    MVector simulatedRotation;
};
