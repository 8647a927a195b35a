#pragma once

#include "core/node/AttributeTable.h"
#include "core/node/Inputs.h"
#include "core/node/RebuildGate.h"
#include "core/node/RigidBodyId.h"
#include "core/node/TypeIds.h"
#include "exchange/VoRigidBodyData.h"
#include "rigid/BodyGeometry.h"

#include <maya/MPxNode.h>

/// The node "VoRigidBody": describes the shapes under one transform as a rigid body. The geometry and the collision
/// shape are taken at a rebuild; the pose, the material, the forces and the glue settings in every evaluation.
class VoRigidBodyNode : public MPxNode {
public:
    static inline const MTypeId id = TypeIds::voRigidBody;
    static void* creator() { return new VoRigidBodyNode; }
    static MStatus initialize();

    MStatus compute(const MPlug& plug, MDataBlock& block) override;

    static inline MObject RigidBodyID, Time, BlockFlag, ResetFlag, EnableFlag, RigidBodyInfo;
    static inline MObject GeometryMatrix, GeometryShapeRotPivot, GeometryShape, GeometryShapeMsg, GeometryShapeMatrix;

    static inline MObject Density, Bounciness, DynamicFriction, StaticFriction, LinearDamping, AngularDamping;
    static inline MObject SolverIterationCount, MaxAngularVelocity, MaxLinearVelocity;
    static inline MObject SmoothMeshCollisionFlag, CollisionFlag, ResponseFlag;

    static inline MObject CMassFlag, StandInOption, StandInBoxDimX, StandInBoxDimY, StandInBoxDimZ;
    static inline MObject StandInSphereRadius, StandInCapsuleRadius, StandInCapsuleHeight;
    static inline MObject HeightFieldAxis, HeightFieldExtent, HeightFieldRandom;
    static inline AxesAttribute CMassLocalPos, CMassLocalRot, StandInTranslate, StandInRotate;

    static inline MObject ForceMode, ForceOption, TorqueMode, TorqueOption;
    static inline MObject SnapForceMode, SnapForceOption, SnapTorqueMode, SnapTorqueOption;
    static inline MObject BtForceMode, BtForceOption, BtTorqueMode;
    static inline MObject BtSnapForceMode, BtSnapForceOption, BtSnapTorqueMode;
    static inline AxesAttribute Force, ForcePos, Torque, SnapForce, SnapForcePos, SnapTorque;

    static inline MObject SnapOption, SnapTime, SnapDamping, Tensile, TensileOption, TrajectoryOption;
    static inline MObject RandomRotation, RandomTrajectory, RandomVelocity, InheritedRotation, InheritLocalMotion;
    static inline MObject SolverOption, RBSolverDelay;

    // Stored scenes have this; it does nothing.
    static inline MObject ActiveFlag;

private:
    static void declareLinks(AttributeTable& table);
    static void declareMaterial(AttributeTable& table);
    static void declareShape(AttributeTable& table);
    static void declareForces(AttributeTable& table);
    static void declareGlue(AttributeTable& table);
    static void declareBulletForces(AttributeTable& table);

    void rebuild(const Inputs& in);
    BodyShapeSources findShapes(const Inputs& in) const;
    void readShape(const Inputs& in);
    void readPose(const Inputs& in);
    void readMaterial(const Inputs& in);
    void readForces(const Inputs& in);
    void readGlue(const Inputs& in);

    const int m_bodyId = nextRigidBodyId();
    VoRigidBodyData m_body;
    RebuildGate m_gate; ///< also pending after a blocked evaluation
};
