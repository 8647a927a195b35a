#pragma once

#include "core/DebrisLaunchSettings.h"

#include <maya/MObject.h>
#include <maya/MString.h>
#include <maya/MVector.h>

class AttributeTable;
class Inputs;

/// The small fragments that a breaking slab or sweep throws off beside its pieces: how many come, their shape and how
/// they set off. Lengths are in Maya's internal unit. A node leaves what it has no attribute for at its default.
struct SecondaryDebrisSettings {
    // How many.
    bool fromSecondaryLayer = false; ///< attached pieces shed debris while the secondary layer is far from them
    double tensile = 0.1;            ///< that distance of the secondary layer
    double amount = 0;               ///< debris in each frame for each unit of that distance
    int snapAmount = 0;              ///< debris for every piece that breaks off
    int crackAmount = 0;             ///< debris for a piece with a new crack

    // Shape and place.
    double length = 2;
    double width = 0.4;
    double scaleMin = 0.02; ///< each fragment is scaled by a random amount between the two
    double scaleMax = 0.1;
    double randomPosition = 0.5;   ///< how far the fragments scatter from where they start
    bool placeAlongNormal = false; ///< `randomPosition` is a fixed height above the surface instead

    // How they set off.
    MVector direction; ///< added to every fragment's movement: in units a frame on the slab, a second on the sweep
    DebrisLaunchSettings launch{.randomRotation = 2};
    bool rigid = false; ///< handed to the rigid-body solver rather than to particles

    bool operator==(const SecondaryDebrisSettings&) const = default;
};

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
