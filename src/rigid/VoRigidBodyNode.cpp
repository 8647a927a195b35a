#include "rigid/VoRigidBodyNode.h"

#include "core/math/Conversions.h"
#include "core/node/Connections.h"

#include <maya/MPlug.h>
#include <maya/MTransformationMatrix.h>

namespace {

/// The offset runs along the turned axes.
MMatrix localPose(const MVector& angles, const MVector& offset)
{
    const double xyz[] = {angles.x, angles.y, angles.z};
    MTransformationMatrix pose;
    pose.setRotation(xyz, MTransformationMatrix::kXYZ, MSpace::kObject);
    pose.setTranslation(offset, MSpace::kObject);
    return pose.asMatrix();
}

} // namespace

MStatus VoRigidBodyNode::compute(const MPlug& plug, MDataBlock& block)
{
    const Inputs in(block);
    const MTime time = in.time(Time);
    if (in.flag(BlockFlag)) {
        VoRigidBodyData::onOutput(block.outputValue(RigidBodyInfo)) = VoRigidBodyData();
        m_gate.requestRebuild();
        return MS::kSuccess;
    }

    readPose(in);
    if (m_gate.evaluate(time, {.rebuildsAtStart = in.flag(ResetFlag)}) == Evaluation::Rebuild)
        rebuild(in);
    readMaterial(in);
    readForces(in);
    readGlue(in);
    VoRigidBodyData::onOutput(block.outputValue(RigidBodyInfo)) = m_body;
    block.setClean(plug);
    return MS::kSuccess;
}

void VoRigidBodyNode::rebuild(const Inputs& in)
{
    MPlug(thisMObject(), RigidBodyID).setValue(m_bodyId);
    m_body.rigidBodyID = m_bodyId;
    if (const MPlug matrix(thisMObject(), GeometryMatrix); matrix.isConnected())
        m_body.name = connectedNodePath(matrix);
    m_body.solverOption = in.shortInteger(SolverOption);
    m_body.rbSolverDelay = in.integer(RBSolverDelay);

    readShape(in);
    gatherGeometry(findShapes(in), m_body);
    m_gate.markRebuilt();
}

BodyShapeSources VoRigidBodyNode::findShapes(const Inputs& in) const
{
    BodyShapeSources sources;
    // By physical index: the elements that exist, in ascending logical order, also where the array has gaps.
    const MPlug elements(thisMObject(), GeometryShape);
    for (unsigned i = 0, count = elements.numElements(); i < count; ++i)
        sources.shapes.push_back(connectedNode(elements.elementByPhysicalIndex(i).child(GeometryShapeMsg)));
    sources.transform = connectedNode(MPlug(thisMObject(), GeometryMatrix));
    sources.pivot = in.double3(GeometryShapeRotPivot);
    sources.isPivotConnected = MPlug(thisMObject(), GeometryShapeRotPivot).isConnected();
    if (m_body.standInOption == BodyStandIn::HeightField)
        sources.roughness = in.single(HeightFieldRandom);
    return sources;
}

void VoRigidBodyNode::readShape(const Inputs& in)
{
    m_body.standInOption = in.choice<BodyStandIn>(StandInOption);
    m_body.standInBoxDimX = in.single(StandInBoxDimX);
    m_body.standInBoxDimY = in.single(StandInBoxDimY);
    m_body.standInBoxDimZ = in.single(StandInBoxDimZ);
    m_body.standInSphereRadius = in.single(StandInSphereRadius);
    m_body.standInCapsuleRadius = in.single(StandInCapsuleRadius);
    m_body.standInCapsuleHeight = in.single(StandInCapsuleHeight);
    m_body.heightFieldAxis = in.choice<VerticalAxis>(HeightFieldAxis);
    m_body.heightFieldExtent = in.single(HeightFieldExtent);
    m_body.cMassFlag = in.flag(CMassFlag);
    m_body.cMassLocalPose = MFloatMatrix(localPose(in.double3(CMassLocalRot), in.double3(CMassLocalPos)).matrix);
}

void VoRigidBodyNode::readPose(const Inputs& in)
{
    m_body.geometryMatrix = in.matrix(GeometryMatrix);
    MTransformationMatrix atPivot(m_body.geometryMatrix);
    atPivot.addTranslation(in.double3(GeometryShapeRotPivot), MSpace::kObject);
    m_body.pivotMatrix = atPivot.asMatrix();
    m_body.standInMatrix = localPose(in.double3(StandInRotate), in.double3(StandInTranslate));
}

void VoRigidBodyNode::readMaterial(const Inputs& in)
{
    m_body.density = in.single(Density);
    m_body.bounciness = in.single(Bounciness);
    m_body.dynamicFriction = in.single(DynamicFriction);
    m_body.staticFriction = in.single(StaticFriction);
    m_body.linearDamping = in.single(LinearDamping);
    m_body.angularDamping = in.single(AngularDamping);
    m_body.maxAngularVelocity = in.single(MaxAngularVelocity);
    m_body.maxLinearVelocity = in.single(MaxLinearVelocity);
    m_body.solverIterationCount = in.integer(SolverIterationCount);
    m_body.enableFlag = in.flag(EnableFlag);
    m_body.smoothMeshCollisionFlag = in.flag(SmoothMeshCollisionFlag);
    m_body.collisionFlag = in.flag(CollisionFlag);
    m_body.responseFlag = in.flag(ResponseFlag);
}

void VoRigidBodyNode::readForces(const Inputs& in)
{
    m_body.force = in.float3(Force);
    m_body.forcePos = toFloat(MPoint(in.double3(ForcePos)));
    m_body.forceMode = in.choice<::ForceMode>(ForceMode);
    m_body.forceOption = in.choice<::ForceOption>(ForceOption);
    m_body.torque = in.float3(Torque);
    m_body.torqueMode = in.choice<::ForceMode>(TorqueMode);
    m_body.torqueOption = in.choice<::TorqueOption>(TorqueOption);

    m_body.snapForce = in.float3(SnapForce);
    m_body.snapForcePos = toFloat(MPoint(in.double3(SnapForcePos)));
    m_body.snapForceMode = in.choice<::ForceMode>(SnapForceMode);
    m_body.snapForceOption = in.choice<::ForceOption>(SnapForceOption);
    m_body.snapTorque = in.float3(SnapTorque);
    m_body.snapTorqueMode = in.choice<::ForceMode>(SnapTorqueMode);
    m_body.snapTorqueOption = in.choice<::TorqueOption>(SnapTorqueOption);

    m_body.btForceMode = in.choice<::ForceMode>(BtForceMode);
    m_body.btForceOption = in.choice<::ForceOption>(BtForceOption);
    m_body.btTorqueMode = in.choice<::ForceMode>(BtTorqueMode);
    m_body.btSnapForceMode = in.choice<::ForceMode>(BtSnapForceMode);
    m_body.btSnapForceOption = in.choice<::ForceOption>(BtSnapForceOption);
    m_body.btSnapTorqueMode = in.choice<::ForceMode>(BtSnapTorqueMode);
}

void VoRigidBodyNode::readGlue(const Inputs& in)
{
    m_body.snapOption = in.shortInteger(SnapOption);
    m_body.snapTime = in.number(SnapTime);
    m_body.snapDamping = in.number(SnapDamping);
    m_body.tensileOption = in.shortInteger(TensileOption);
    m_body.tensile = in.number(Tensile);
    m_body.trajectoryOption = in.shortInteger(TrajectoryOption);
    m_body.randomRotation = in.number(RandomRotation);
    m_body.randomTrajectory = in.number(RandomTrajectory);
    m_body.randomVelocity = in.number(RandomVelocity);
    m_body.inheritedRotation = in.number(InheritedRotation);
    m_body.inheritLocalMotion = in.number(InheritLocalMotion);
}
