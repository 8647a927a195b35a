/*
 * Declares the node's attributes and the dependencies between them. Each call on the table makes
 * one attribute, stores its handle in a static member and chains its options. The dependencies
 * come last, because they name handles that the declarations must have filled. Failures are not
 * checked call by call; the table's status is returned once at the end.
 */
#include "debris/VoDebrisNode.h"

// clang-format off
MStatus VoDebrisNode::initialize()
{
    AttributeTable table("VoDebrisNode");
    table.time(Time, "Time", "tim").errorName("inputTime").tag("addAttribute0");
    table.flag(BlockFlag, "BlockFlag", "bf", false).tag("addAttribute1a");
    table.message(Owner, "Owner", "own").hidden().tag("addAttribute1b");
    table.integer(NumPrimaryDebris, "NumPrimaryDebris", "npd", 0).notWritable().tag("addAttribute1c");
    table.integer(NumSecondaryDebris, "NumSecondaryDebris", "nsd", 0).notWritable().tag("addAttribute1d");
    declareParticles(table);
    table.data(DebrisSolverInfo, "DebrisSolverInfo", "dsi", TypeIds::debrisSolverData).output().tag("addAttribute4");
    // An array, so that several producers can feed one solver, one element for each. The pieces
    // are not saved with the scene, since they pass through only in the evaluation that releases
    // them.
    table.data(NewDebris, "NewDebris", "nd", TypeIds::debrisData).array().notStorable().tag("addAttribute33");
    declareOutputs(table);
    table.flag(SolverFlag, "SolverFlag", "sf", true).tag("addAttributeR16");
    // The position in the list is the stored number and is read back as `Solver`: 0 is Particle
    // and 1 is RigidBody. Reordering the labels would change what saved scenes mean.
    table.choice(SolverOption, "SolverOption", "sop", 0, {"Particle Solver", "Rigid Body Solver"}).errorName("DebrisFlag").tag("addAttributeR18");
    // A soft range bounds the slider, not the value, so a stiffness of 2000 can still be typed in.
    table.number(ParticleForce, "ParticleForce", "pfc", 100).softRange(0, 1000).errorName("SpringStiffness").tag("addAttributeS1");
    table.number(ParticleDamping, "ParticleDamping", "pdp", 5).softRange(0, 30).errorName("SpringDamping").tag("addAttributeS2");

    // An input named in no call here, such as ParticleForce or ParticleDamping, makes no output
    // dirty. Its new value is read at the next evaluation that something else causes.
    table.affects({SolverOption}, {OutMesh, OutIgnore}, nullptr);
    // New debris makes only this output dirty; the solver request and the particle forces below
    // wait for a change of time.
    table.affects({Time, NewDebris}, {BakeInfo});
    table.affects({Time}, {OutMesh, OutIgnore, OutActive, OutRotate.z});
    table.affects({Time}, {OutTranslate.x, OutTranslate.y, OutTranslate.z, OutRotate.x, OutRotate.y}, nullptr);
    table.affects({Time}, {DebrisSolverInfo, OutParticleForce}, nullptr);
    return table.status();
}

void VoDebrisNode::declareParticles(AttributeTable& table)
{
    // "create", not "creating", as this one failure has always read.
    table.text(ParticleName, "ParticleName", "pnm").notStorable().errorText("ERROR create VoDebrisNode data attribute (ParticleName)").tag("addAttribute2a");
    table.data(ParticleEvent, "ParticleEvent", "pevt", MFnData::kDoubleArray).notStorable().errorName("particleEvent").tag("addAttribute2b");
    table.data(ParticlePos, "ParticlePos", "ppos", MFnData::kVectorArray).notStorable();
    table.data(ParticleVel, "ParticleVel", "pvel", MFnData::kVectorArray).notStorable();
    table.data(ParticleMass, "ParticleMass", "pmas", MFnData::kDoubleArray).notStorable();
    table.time(ParticleDeltaTime, "ParticleDeltaTime", "ptim");
    // The compound is built from the handles of its four children, so they must be declared before
    // it.
    table.compound(ParticleData, "ParticleData", "pdat", {ParticlePos, ParticleVel, ParticleMass, ParticleDeltaTime}).notReadable().errorClass("VoDevudSurface").tag("addAttribute2g");
    table.data(OutParticleForce, "OutParticleForce", "opf", MFnData::kVectorArray).output().tag("addAttribute2h");
}

void VoDebrisNode::declareOutputs(AttributeTable& table)
{
    using Axis = AttributeTable::Axis;
    // Not stored, so a loaded scene has to evaluate the node to get its bake data back.
    table.data(BakeInfo, "BakeInfo", "bake", TypeIds::bakeData).notStorable().tag("addAttribute35");
    table.flag(OutActive, "OutActive", "oa", true).array().deleteOnDisconnect().tag("addAttributeR3c");
    table.flag(OutIgnore, "OutIgnore", "oi", true).array().deleteOnDisconnect().tag("addAttributeR3a");
    table.data(OutMesh, "OutMesh", "om", MFnData::kMesh).array().deleteOnDisconnect().tag("addAttributeR3");
    // Storing is switched off twice here, for the compound and, after children(), for its three
    // axes.
    table.axes(OutTranslate, "OutTranslate", "ot", "ot", Axis::Double).array().notStorable().deleteOnDisconnect().tag("addAttributeR4d").children().notStorable();
    table.axes(OutRotate, "OutRotate", "or", "or", Axis::Angle).array().notStorable().deleteOnDisconnect().tag("addAttributeR5").children().notStorable();
}
// clang-format on
