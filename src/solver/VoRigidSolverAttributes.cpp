/*
 * Declares the node's attributes when Maya registers its type. initialize collects everything in
 * one AttributeTable: the general attributes, the connections from declareLinks, the settings from
 * declareSettings and the debug switches from the shared flag table. The dependencies are declared
 * at the end, and the table's status is the result.
 */
#include "solver/VoRigidSolver.h"

#include "physics/VoSolver.h"

MStatus VoRigidSolver::initialize()
{
    // The position in this list is the number stored in SolverOption, which setupScene reads as a
    // Backend, so the order has to match that enum. PhysX is offered only where its engine is
    // available.
    AttributeTable::Fields engines = {"Bullet"};
    if (engineFor(Backend::Physx))
        engines.push_back("PhysX");

    AttributeTable table("VoRigidSolver");
    table.time(Time, "Time", "tim").tag("addAttribute1");
    table.flag(BlockFlag, "BlockFlag", "bf", false).tag("addAttribute1a");
    table.choice(SolverOption, "SolverOption", "s", 0, engines).tag("addAttribute1b");
    declareLinks(table);
    declareSettings(table);
    for (unsigned i = 0; i < VisFlags.size(); ++i) {
        // The names bind by position, so they follow the member order of VisualisationFlag. Tags
        // count from 1: row 0 gets number 1.
        const auto& [longName, shortName, parameter, isOnByDefault] = visualisationFlags[i];
        table.flag(VisFlags[i], longName, shortName, isOnByDefault)
            .errorName("Vis")
            .tag(MString("addAttributeV") + (i + 1.0));
    }
    table.flag(CurrentSolverFlag, "CurrentSolverFlag", "csf", false)
        .errorName("CurrentSolverkFlag") // the stray "k" has always been in this text
        .tag("addAttributeCSF1");

    // Maya accepts only attributes that have already been added here, so this follows all
    // declarations. The settings are not listed: a changed Gravity makes no output dirty and is
    // read at the next rebuild, while MaxSubSteps and MaxTimeStep are read in each unblocked
    // frame.
    table.affects({Time}, {DebrisEmitInfo});
    table.affects({Time, InDetailInfo, ExtRigidBodyInfo, ConstraintInfo}, {OutDetailInfo});
    return table.status();
}

// clang-format off
void VoRigidSolver::declareLinks(AttributeTable& table)
{
    using Axis = AttributeTable::Axis;
    table.data(DebrisNodeInfo, "DebrisNodeInfo", "dni", TypeIds::debrisSolverData).array().input().deleteOnDisconnect().tag("addAttribute2");
    // usesBuilder is required because the solver fills this array and OutDetailInfo through a
    // builder. FieldOutputData is written element by element and does without.
    table.data(DebrisEmitInfo, "DebrisEmitInfo", "dei", TypeIds::debrisSolverData).array().output().deleteOnDisconnect().usesBuilder().tag("addAttribute3");
    table.data(ExtRigidBodyInfo, "ExtRigidBodyInfo", "erbi", TypeIds::rigidBodyData).array().input().deleteOnDisconnect().tag("addAttribute4");
    table.data(OutDetailInfo, "OutDetailInfo", "odti", TypeIds::rigidBodyData).array().output().deleteOnDisconnect().usesBuilder().tag("addAttribute5");
    table.data(InDetailInfo, "InDetailInfo", "idti", TypeIds::rigidBodyData).array().input().deleteOnDisconnect().tag("addAttribute6");
    table.axes(InTranslate, "InTranslate", "it", "it", Axis::Double).array().notReadable().deleteOnDisconnect().tag("addAttributeR1d");
    table.axes(InRotate, "InRotate", "ir", "ir", Axis::Angle).array().notReadable().deleteOnDisconnect().tag("addAttributeR2d");

    table.data(FieldInputData, "FieldInputData", "fi", MFnData::kVectorArray).array().notStorable().tag("addAttributeF1");
    table.data(FieldRigidBodyIDs, "FieldRigidBodyIDs", "frid", MFnData::kIntArray).array().notStorable().errorClass("VoDebrisNode").tag("addAttributeF2");
    // The four children have to exist before the compound that takes them in.
    table.data(FieldOutputPositions, "FieldOutputPositions", "fop", MFnData::kVectorArray).notStorable();
    table.data(FieldOutputVelocities, "FieldOutputVelocities", "fov", MFnData::kVectorArray).notStorable();
    table.data(FieldOutputMass, "FieldOutputMass", "fom", MFnData::kDoubleArray).notStorable();
    table.number(FieldDeltaTime, "FieldDeltaTime", "fdt", 0).notStorable();
    table.compound(FieldOutputData, "FieldOutputData", "fo", {FieldOutputPositions, FieldOutputVelocities, FieldOutputMass, FieldDeltaTime}).array().notStorable().tag("addAttributeF3");
    table.data(ConstraintInfo, "ConstraintInfo", "ci", TypeIds::constraintData).array().input().deleteOnDisconnect().tag("addAttributeC1");
}

void VoRigidSolver::declareSettings(AttributeTable& table)
{
    // The failures name the settings by their old "Sx" names, "SxBounceTreshold" misspelt; scripts match them so.
    table.single(MaxTimeStep, "MaxTimeStep", "mxts", 1.0 / 60).min(smallestDivisor).softMax(0.1).errorName("SxMaxTimeStep").tag("addAttributeS3");
    // Together with the default step of 1/60 s, 8 sub-steps come to about 0.133 s, more than the
    // 0.042 s of a frame at 24 frames per second.
    table.integer(MaxSubSteps, "MaxSubSteps", "msss", 8).min(1).softMax(20).errorName("SxMaxSubSteps").tag("addAttributeS4");
    table.flag(GroundPlaneFlag, "GroundPlaneFlag", "gpfg", false).errorName("SxGroundPlaneFlag").tag("addAttributeS5");
    table.flag(GravityFlag, "GravityFlag", "gfg", false).errorName("SxGravityFlag").tag("addAttributeS6");
    // GravityFlag is off by default, so a new solver has no gravity until it is switched on,
    // whatever stands here.
    table.float3(Gravity, "Gravity", "gvty", {0, -9.8, 0}).errorName("SxGravity").tag("addAttributeS7");
    // The range ends at 0, so the threshold is entered as a negative number.
    table.single(BounceThreshold, "BounceThreshold", "bthr", -2).softMin(-5).max(0).errorName("SxBounceTreshold").tag("addAttributeS9");
    table.single(DefaultSkinWidth, "DefaultSkinWidth", "dskw", 0.025).min(0).softMax(0.5).errorName("SxDefaultSkinWidth").tag("addAttributeS10");
    table.flag(ContinuousCDFlag, "ContinuousCDFlag", "ccdf", true).errorName("SxContinuousCDFlag").tag("addAttributeS11");
    table.flag(VisualizeFlag, "VisualizeFlag", "vfg", false).errorName("SxVisualizeFlag").tag("addAttributeS12");
    table.single(VisualizeScale, "VisualizeScale", "vs", 1).min(0).softMax(2).errorName("SxVisualizeScale").tag("addAttributeS13");
    table.flag(SleepFlag, "SleepFlag", "sf", false).errorName("SxSleepFlag").tag("addAttributeS14");
    // Used only while SleepFlag is on. The two velocities are entered plainly and squared for the
    // engine: 0.15 becomes 0.0225 and 0.14 becomes 0.0196.
    table.single(SleepLinearVel, "SleepLinearVel", "slv", 0.15).min(0).softMax(1).errorName("SxSleepLinearVel").tag("addAttributeS15");
    table.single(SleepAngularVel, "SleepAngularVel", "sav", 0.14).min(0).softMax(1).errorName("SxSleepAngularVel").tag("addAttributeS16");
    table.single(DynamicFrictionScaling, "DynamicFrictionScaling", "dfs", 1).min(0).softMax(5).errorName("SxDynamicFrictionScaling").tag("addAttributeS17");
    table.single(StaticFrictionScaling, "StaticFrictionScaling", "sfs", 1).min(0).softMax(5).errorName("SxStaticFrictionScaling").tag("addAttributeS18");
    // Results are divided by this, so it must not reach 0. At 1 lengths pass unchanged; at 0.1 a
    // debris piece at 50 is simulated at 5 and reported at 50 again.
    table.number(SolverScale, "SolverScale", "scl", 1).min(smallestDivisor).softMax(2).errorName("SxSolverScale").tag("addAttributeS21");
}
// clang-format on
