#pragma once

#include "exchange/DebrisSettings.h"

#include <maya/MObject.h>
#include <maya/MString.h>

class AttributeTable;
class Inputs;

/// The `RB` attributes with which the Slab and the Sweep node describe their rigid pieces, and their one reader. Each
/// node declares them in its own place, with the failure tag for `RBSolverDelay` that it has always printed; `RBID`
/// is each node's own.
///
/// It lives beside `DebrisRigidSettings` because it reads into it: those settings travel in every `DebrisData` value,
/// and `core` cannot know a value of this layer.
struct DebrisRigidAttributes {
    void declareSolverDelay(AttributeTable& table, const MString& tag);
    void declareMaterial(AttributeTable& table);
    void declareStandIn(AttributeTable& table);

    /// All but the producer id, which is the node's to give.
    DebrisRigidSettings read(const Inputs& in) const;
    PieceStandIn readStandIn(const Inputs& in) const;

    MObject SolverDelay, Density, Bounciness, StaticFriction, DynamicFriction, LinearDamping, AngularDamping;
    MObject StandinOption;
};
