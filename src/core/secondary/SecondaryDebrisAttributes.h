#pragma once

#include "core/secondary/SecondaryDebrisSettings.h"

#include <maya/MObject.h>
#include <maya/MString.h>

class AttributeTable;
class Inputs;

/// The `SecDebris` attributes of the Slab and the Sweep node, and their one reader. Each node declares them in an order
/// of its own, a few at a time, with the failure tags that it has always printed.
///
/// A few differ between the two nodes in name or limits, or exist on one of them only: `Amount` ("SecDebrisAmount"
/// and "SecDebrisAmt"), `CrackAmount`, `NormPosFlag`, `InheritedRot` and `RigidFlag` ("SecDebrisRigidBodyFlag" and
/// "RigidSecDebrisFlag"). Each node declares those itself, into these members; one that a node lacks stays null and
/// its setting keeps the default.
struct SecondaryDebrisAttributes {
    void declareFlag(AttributeTable& table);
    void declareCounts(AttributeTable& table, const MString& tensileTag, const MString& snapTag);
    void declareSize(AttributeTable& table);
    void declareScatter(AttributeTable& table);
    void declareDamping(AttributeTable& table, double softMax, const MString& tag);
    void declareInheritedMotion(AttributeTable& table, const MString& tag);

    SecondaryDebrisSettings read(const Inputs& in) const;

    MObject SecondaryFlag, Amount, Tensile, SnapAmount, CrackAmount;
    MObject ScaleMin, ScaleMax, NormPosFlag, RandPos, Length, Width;
    MObject RandTraj, RandRot, RandVel, Direction, Damping, InheritedRot, InheritedMot, RigidFlag;
};
