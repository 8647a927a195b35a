/*
 * Declares the attributes of a Maya rigid body node, group by group, in one AttributeTable. Each
 * helper fills in one group, and initialize then links the inputs that make RigidBodyInfo out of
 * date and reports the table's status. Long and short names, and the numbers behind enum choices,
 * are what scenes and scripts refer to, so changing one alters how existing scenes load. Hard
 * limits (range, min) bound what a user can enter, while soft limits only set the extent of the
 * slider.
 */
#include "rigid/VoRigidBodyNode.h"

namespace {

using Axis = AttributeTable::Axis;
using Fields = AttributeTable::Fields;

constexpr double smallestSize = 0.0001;

} // namespace

// The helpers return nothing. They all write to the same table, whose status is read once at the
// end, so a new group needs no error handling of its own here.
MStatus VoRigidBodyNode::initialize()
{
    // The table has to see the declarations before affects, because a Maya dependency can only be
    // set up between attributes that the node already has.
    AttributeTable table("VoRigidBodyNode");
    declareLinks(table);
    declareMaterial(table);
    declareShape(table);
    declareForces(table);
    declareGlue(table);
    declareBulletForces(table);

    // The other settings arrive with the next frame, so that editing one does not step a paused simulation.
    table.affects({GeometryMatrix, GeometryShape, GeometryShapeMatrix, StandInOption, StandInBoxDimX, StandInBoxDimY,
                   StandInBoxDimZ, StandInSphereRadius, StandInCapsuleRadius, StandInCapsuleHeight, StandInTranslate,
                   StandInRotate, HeightFieldRandom, Time},
                  {RigidBodyInfo}, nullptr);
    // The single place where the outcome of the declarations and of the dependency list reaches
    // the caller.
    return table.status();
}

// clang-format off
void VoRigidBodyNode::declareLinks(AttributeTable& table)
{
    table.integer(RigidBodyID, "RigidBodyID", "rbid", 0).tag("addAttribute0");
    table.time(Time, "Time", "tim").errorName("inputTime").tag("addAttribute1");
    table.flag(ActiveFlag, "ActiveFlag", "act", true).hidden().tag("addAttribute1a");
    table.flag(BlockFlag, "BlockFlag", "bf", false).tag("addAttribute2");
    table.flag(ResetFlag, "ResetFlag", "rf", true).tag("addAttribute2a");
    table.flag(EnableFlag, "EnableFlag", "ef", true).keyable().tag("addAttribute2b");
    // The node's output, and the only target of the dependency list in initialize.
    table.data(RigidBodyInfo, "RigidBodyInfo", "rbi", TypeIds::rigidBodyData).output().tag("addAttribute3");
    table.matrix(GeometryMatrix, "GeometryMatrix", "gmat").input().tag("addAttribute4");
    // Not storable, so Maya does not write its value to the scene file; after loading it has to
    // come from a connection or be set again.
    table.double3(GeometryShapeRotPivot, "GeometryShapeRotPivot", "gmrp").notStorable().errorName("GeometryRotPivot").tag("addAttribute4");
    // Both children are declared before the compound that takes them in, since a compound is put
    // together from attributes that exist.
    table.message(GeometryShapeMsg, "GeometryShapeMsg", "gmsg").input();
    table.matrix(GeometryShapeMatrix, "GeometryShapeMatrix", "gmsm").input();
    // An array, so one rigid body can take several shapes, each element pairing a message
    // connection with the matrix of that shape.
    table.compound(GeometryShape, "GeometryShape", "geo", {GeometryShapeMsg, GeometryShapeMatrix}).array().input().tag("addAttribute5");
}

void VoRigidBodyNode::declareMaterial(AttributeTable& table)
{
    // A hard range, unlike the frictions below: 1.5 is refused here, whereas a friction of 1.5 can
    // be typed in although its slider ends at 1.
    table.single(Bounciness, "Bounciness", "bnc", 0.5).range(0, 1).keyable().tag("addAttribute6");
    table.single(Density, "Density", "den", 10).min(smallestSize).softMax(100).keyable().tag("addAttribute6a");
    table.single(StaticFriction, "StaticFriction", "sfrc", 0.5).softRange(0, 1).keyable().tag("addAttribute7");
    table.single(DynamicFriction, "DynamicFriction", "dfrc", 0.5).softRange(0, 1).keyable().tag("addAttribute8");
    table.single(LinearDamping, "LinearDamping", "ldmp", 0).softRange(0, 1).keyable().tag("addAttribute9a");
    table.single(AngularDamping, "AngularDamping", "admp", 0.05).softRange(0, 1).keyable().tag("addAttribute9b");
    // At least one iteration is enforced. The slider ends at 100, but higher counts can be
    // entered.
    table.integer(SolverIterationCount, "SolverIterationCount", "sic", 4).min(1).softMax(100).keyable().tag("addAttribute9c");
    table.flag(SmoothMeshCollisionFlag, "SmoothMeshCollisionFlag", "smcf", false).keyable().tag("addAttribute9d");
    table.flag(CollisionFlag, "CollisionFlag", "colf", true).tag("addAttribute9e");
    table.flag(ResponseFlag, "ResponseFlag", "resf", true).tag("addAttribute9f");
    table.single(MaxAngularVelocity, "MaxAngularVelocity", "mav", 7).softRange(0, 100).keyable().tag("addAttribute9h");
    // Both the default and the hard minimum are -1, so code that reads this limit meets a negative
    // value unless the user has changed it.
    table.single(MaxLinearVelocity, "MaxLinearVelocity", "mlv", -1).min(-1).softMax(1000).keyable().tag("addAttribute9i");
}

void VoRigidBodyNode::declareShape(AttributeTable& table)
{
    // An entry without a number takes the one after its predecessor: the height field is 1, box 2,
    // sphere 3, capsule 4, hull 7 and terrain 8. Nothing here has the values 0, 5 or 6. Inserting
    // an entry without fixing the numbers after it would change what saved scenes select.
    const Fields standIns = {{"HeightField (PhysX Only)", 1}, "Box", "Sphere", "Capsule", {"Hull", 7}, "Terrain (Bullet Only)"};

    table.flag(CMassFlag, "CMassFlag", "cmaf", false).tag("addAttributeC1");
    table.axes(CMassLocalPos, "CMassLocalPos", "cmt", "cmp", Axis::Double).errorName("CMass").tag("addAttributeC2").children().softRange(-2, 2);
    table.axes(CMassLocalRot, "CMassLocalRot", "cmr", "cmr", Axis::Angle).tag("addAttributeC3").children().softRange(-180, 180);

    // The default 7 is the number of "Hull", not a position in the list, which has only six
    // entries.
    table.choice(StandInOption, "StandInOption", "siop", 7, standIns).tag("addAttributeS1");
    table.axes(StandInTranslate, "StandInTranslate", "sit", "sit", Axis::Double).tag("addAttributeS2").children().softRange(-2, 2);
    table.axes(StandInRotate, "StandInRotate", "sir", "sir", Axis::Angle).tag("addAttributeS3").children().softRange(-180, 180);
    table.single(StandInBoxDimX, "StandInBoxDimX", "sibx", 1).min(0).softMax(10).tag("addAttributeS5");
    table.single(StandInBoxDimY, "StandInBoxDimY", "siby", 1).min(0).softMax(10).tag("addAttributeS6");
    table.single(StandInBoxDimZ, "StandInBoxDimZ", "sibz", 1).min(0).softMax(10).tag("addAttributeS7");
    table.single(StandInSphereRadius, "StandInSphereRadius", "sisr", 0.5).min(smallestSize).softMax(2).tag("addAttributeS8");
    table.single(StandInCapsuleRadius, "StandInCapsuleRadius", "sicr", 0.5).min(smallestSize).softMax(2).tag("addAttributeS10");
    table.single(StandInCapsuleHeight, "StandInCapsuleHeight", "sich", 2).min(smallestSize).softMax(5).tag("addAttributeS11");

    // Numbering starts at 0, so the default 1 selects "Y".
    table.choice(HeightFieldAxis, "HeightFieldAxis", "hfax", 1, {"X", "Y", "Z"}).tag("addAttributeH1");
    table.single(HeightFieldExtent, "HeightFieldExtent", "hfex", -1000).softRange(-1000, 1000).tag("addAttributeH2");
    // In the dependency list too, whereas an edit to the axis or the extent above shows with the
    // next frame.
    table.single(HeightFieldRandom, "HeightFieldRandom", "hrnd", 0.01).min(0).softMax(1).tag("addAttributeH3");
}

void VoRigidBodyNode::declareForces(AttributeTable& table)
{
    // The lists are shared by the plain and the Snap attributes, so a number means the same in
    // both sets. Bullet's shorter lists repeat these numbers, so an entry may only be added at the
    // end.
    const Fields modes = {"FORCE", "IMPULSE", "VELOCITY CHANGE", "SMOOTH IMPULSE", "SMOOTH VELOCITY CHANGE"};
    const Fields forces = {"None", "Local Force", "Local Force, Local Position", "Local Force, Global Position",
                           "Global Force", "Global Force, Local Position", "Global Force, Global Position"};
    // A torque has no point of application, so its options are fewer and numbered apart from the
    // forces: 2 is "Global Torque" here but "Local Force, Local Position" above.
    const Fields torques = {"None", "Local Torque", "Global Torque"};

    table.choice(ForceMode, "ForceMode", "fmod", 0, modes).tag("addAttributeI1");
    // The default 0 is "None", so a new node has a force vector but no way of applying it selected
    // until the user picks an option.
    table.choice(ForceOption, "ForceOption", "fop", 0, forces).tag("addAttributeI2");
    table.axes(Force, "Force", "for", "for", Axis::Float).tag("addAttributeI3").children().softRange(0, 100);
    table.axes(ForcePos, "ForcePos", "fpo", "fpo", Axis::Double).tag("addAttributeI5").children().softRange(-2, 2);
    table.choice(TorqueMode, "TorqueMode", "tmod", 0, modes).tag("addAttributeI6");
    table.choice(TorqueOption, "TorqueOption", "top", 0, torques).tag("addAttributeI7");
    table.axes(Torque, "Torque", "tor", "tor", Axis::Float).tag("addAttributeI8").children().softRange(0, 100);

    // The second set mirrors the first attribute by attribute; a change to the modes, options or
    // ranges of one usually belongs in the other.
    table.choice(SnapForceMode, "SnapForceMode", "sfmd", 0, modes).tag("addAttributeII1");
    table.choice(SnapForceOption, "SnapForceOption", "sfop", 0, forces).tag("addAttributeII2");
    table.axes(SnapForce, "SnapForce", "sfr", "sfr", Axis::Float).tag("addAttributeII3").children().softRange(0, 100);
    table.axes(SnapForcePos, "SnapForcePos", "sfp", "sfp", Axis::Double).tag("addAttributeII5").children().softRange(-2, 2);
    table.choice(SnapTorqueMode, "SnapTorqueMode", "stmd", 0, modes).tag("addAttributeII6");
    table.choice(SnapTorqueOption, "SnapTorqueOption", "stop", 0, torques).tag("addAttributeII7");
    table.axes(SnapTorque, "SnapTorque", "tr", "str", Axis::Float).tag("addAttributeII8").children().softRange(0, 100);
}

void VoRigidBodyNode::declareGlue(AttributeTable& table)
{
    // Counted from 0, so the default 1 is "Offset Tensile".
    table.choice(SnapOption, "SnapOption", "so", 1, {"Sticky", "Offset Tensile", "Time", "Tangent Tensile"}).tag("addAttributeG1");
    table.number(SnapTime, "SnapTime", "st", 1).softRange(0, 200).keyable().tag("addAttributeG2");
    table.number(RandomRotation, "RandomRotation", "rrt", 0).softRange(0, 2).keyable().tag("addAttributeG3");
    table.number(RandomTrajectory, "RandomTrajectory", "rtj", 0).softRange(0, 2).keyable().tag("addAttributeG4");
    table.number(RandomVelocity, "RandomVelocity", "rvl", 0).softRange(0, 1).keyable().tag("addAttributeG5");
    table.number(InheritedRotation, "InheritedRotation", "inr", 1).softRange(0, 1).keyable().tag("addAttributeG6");
    table.choice(SolverOption, "SolverOption", "sop", 0, {"Particle Solver", "Rigid Body Solver"}).tag("addAttributeG7");
    // Only the slider stops at 10; a stronger bond can be typed in.
    table.number(Tensile, "Tensile", "ten", 1).softRange(0, 10).keyable().errorName("tensile").tag("addAttributeG8");
    table.number(SnapDamping, "SnapDamping", "dmp", 1).softRange(0, 1).keyable().tag("addAttributeG9");
    table.choice(TensileOption, "TensileOption", "dteo", 0, {"Deform", "Pressure"}).tag("addAttributeG10");
    table.choice(TrajectoryOption, "TrajectoryOption", "dtjo", 0, {"Deform Delta", "Deform Normal", "Pressure Delta", "Pressure Normal"}).tag("addAttributeG11");
    table.number(InheritLocalMotion, "InheritLocalMotion", "ilm", 1).softRange(0, 1).keyable().tag("addAttributeG12");
    // A whole number that cannot go below 0, so a delay never points backwards.
    table.integer(RBSolverDelay, "RBSolverDelay", "rbdy", 2).min(0).softMax(10).tag("addAttributeG13");
}

/// Bullet has only some of the modes and options. They keep their numbers.
void VoRigidBodyNode::declareBulletForces(AttributeTable& table)
{
    // The first two entries of the full mode list, so 0 and 1 fall into place without explicit
    // numbers.
    const Fields modes = {"FORCE", "IMPULSE"};
    // The explicit 4 skips the local forces, and the next entry follows on as 5, just as in
    // declareForces. Without it "Global Force" would become 1, which is "Local Force" there.
    const Fields forces = {"None", {"Global Force", 4}, "Global Force, Local Position"};

    table.choice(BtSnapForceMode, "BtSnapForceMode", "bsfm", 0, modes).tag("addAttributeB3");
    table.choice(BtSnapForceOption, "BtSnapForceOption", "bsfo", 0, forces).tag("addAttributeB4");
    table.choice(BtSnapTorqueMode, "BtSnapTorqueMode", "bstm", 0, modes).tag("addAttributeB5");
    table.choice(BtForceMode, "BtForceMode", "bfm", 0, modes).tag("addAttributeB6");
    table.choice(BtForceOption, "BtForceOption", "bfo", 0, forces).tag("addAttributeB7");
    table.choice(BtTorqueMode, "BtTorqueMode", "btm", 0, modes).tag("addAttributeB8");
}
// clang-format on
