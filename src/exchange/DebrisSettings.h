#pragma once

#include <maya/MObject.h>
#include <maya/MString.h>

class AttributeTable;
class Inputs;

/// How a released piece flies while no rigid-body solver has it.
enum class ParticleMode : int {
    None,
    Single,
    Pair, ///< two particles joined by a spring, so that the piece can tumble
};

/// Selects the group of debris meshes that a piece joins.
enum class DebrisType : int {
    Primary,   ///< a whole piece
    Secondary, ///< secondary debris, thrown off a piece
};

/// The collision shape of a rigid piece, numbered as `RBStandinOption`. Any value but `Hull` means a box.
enum class PieceStandIn : int { Hull = 0, Box = 2 };

/// What a Slab or Sweep node's `RB` attributes give to all of its rigid pieces.
struct DebrisRigidSettings {
    int producerId = 0;  ///< the node's rigid-body id, `RBID`, by which a field picks its pieces
    int solverDelay = 0; ///< frames that a piece follows its particles before the solver takes it
    float density = 10.0f;
    float bounciness = 0.5f;
    float dynamicFriction = 0.5f;
    float staticFriction = 0.5f;
    float linearDamping = 0.0f;
    float angularDamping = 0.05f;

    bool operator==(const DebrisRigidSettings&) const = default;
};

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
