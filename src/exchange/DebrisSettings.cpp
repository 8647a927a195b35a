/*
 * Declares the rigid-body attributes that two kinds of node share and reads them back into one
 * settings value.
 */
#include "exchange/DebrisSettings.h"

#include "core/node/AttributeTable.h"
#include "core/node/Inputs.h"

void DebrisRigidAttributes::declareSolverDelay(AttributeTable& table, const MString& tag)
{
    // The lower limit is hard and the upper one soft: a delay of 12 frames can be typed in, -1
    // can't.
    table.integer(SolverDelay, "RBSolverDelay", "rbdy", 2).min(0).softMax(10).tag(tag);
}

void DebrisRigidAttributes::declareMaterial(AttributeTable& table)
{
    // The defaults here repeat those in DebrisRigidSettings, so a change to one belongs in both.
    // The delay differs: 2 frames on a node, 0 in a bare settings value.
    table.single(Density, "RBDensity", "rden", 10).min(0).softMax(50).tag("addAttributeR0");
    table.single(Bounciness, "RBBounciness", "rbnc", 0.5).range(0, 1).tag("addAttributeR1");
    table.single(StaticFriction, "RBStaticFriction", "rsfr", 0.5).softRange(0, 1).tag("addAttributeR2");
    table.single(DynamicFriction, "RBDynamicFriction", "rdfr", 0.5).softRange(0, 1).tag("addAttributeR3");
    table.single(LinearDamping, "RBLinearDamping", "rldm", 0).softRange(0, 1).tag("addAttributeR4");
    table.single(AngularDamping, "RBAngularDamping", "radm", 0.05).softRange(0, 1).tag("addAttributeR5");
}

void DebrisRigidAttributes::declareStandIn(AttributeTable& table)
{
    // The numbers are given outright because they are read back as `PieceStandIn`, which has no 1.
    table.choice(StandinOption, "RBStandinOption", "rbop", 0, {{"Hull", 0}, {"Box Standin", 2}}).tag("addAttributeR56");
}

DebrisRigidSettings DebrisRigidAttributes::read(const Inputs& in) const
{
    // Designated initialisers must follow the order of the struct's fields, hence dynamic friction
    // before static. `producerId` stays 0 until the node sets it.
    return {.solverDelay = in.integer(SolverDelay),
            .density = in.single(Density),
            .bounciness = in.single(Bounciness),
            .dynamicFriction = in.single(DynamicFriction),
            .staticFriction = in.single(StaticFriction),
            .linearDamping = in.single(LinearDamping),
            .angularDamping = in.single(AngularDamping)};
}

PieceStandIn DebrisRigidAttributes::readStandIn(const Inputs& in) const
{
    return in.choice<PieceStandIn>(StandinOption);
}
