#pragma once

#include "commands/kit/Network.h"

#include <vector>

struct SolverWire {
    MPlug source;
    MPlug destination;
};
using SolverWires = std::vector<SolverWire>;

void wireAll(Network& network, const SolverWires& wires);

/// One index of a VoSolver's paired arrays: what goes in at that index comes out at the same.
struct SolverSlot {
    SceneNode solver;
    unsigned index = 0;

    MPlug operator[](const char* array) const { return solver(array, index); }
};

/// The loop of a DebrisSolver's pieces through a VoSolver to their DebrisEmit.
SolverWires debrisLink(const SceneNode& debrisSolver, const SolverSlot& slot, const SceneNode& emitter);
/// The loop of a VoSolver's bodies through a VoField and back as forces.
SolverWires fieldLink(const SceneNode& voField, const SolverSlot& slot);

/// A piece in a GlueSolver's arrays, and the GlueObject that moves it.
struct GluedPiece {
    SceneNode glueSolver;
    unsigned index = 0;
    SceneNode glueObject;

    MPlug operator[](const char* array) const { return glueSolver(array, index); }

    /// From its VoRigidBody and on to its GlueObject.
    SolverWires glueLink(const SceneNode& body) const;
    /// Through a VoSolver to its GlueObject.
    SolverWires solverLink(const SolverSlot& slot) const;
};

/// A plain transform that has no VoRigidBody yet.
bool canBecomeBody(const SceneNode& node);
/// A mesh or a NURBS surface: what a VoRigidBody can be made of.
bool isBodyShape(const SceneNode& node);
/// Every such shape below the transform, intermediate ones too, into a VoRigidBody's `GeometryShape`.
SolverWires shapeLinks(const SceneNode& transform, const SceneNode& body);
