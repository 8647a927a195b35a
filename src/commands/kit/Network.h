#pragma once

#include "commands/kit/SceneNode.h"

#include <maya/MDGModifier.h>
#include <maya/MDagModifier.h>
#include <maya/MStatus.h>

/// The undoable changes of a command: DAG nodes, then other nodes and wires, then settings. A DAG node is in the scene
/// at once, so that it has a path; the rest waits for `commit`.
class Network {
public:
    /// Without a name a node keeps Maya's. Without a parent it lies under the world.
    SceneNode addDagNode(const MString& type, const SceneNode& parent, const MString& name);
    SceneNode addDagNode(const MTypeId& type, const SceneNode& parent, const MString& name);
    SceneNode addNode(const MString& type, const MString& name = {});
    SceneNode addNode(const MTypeId& type, const MString& name = {});

    /// A transform with one mesh shape; gives the shape.
    SceneNode addMesh(const SceneNode& parent, const MString& transformName, const MString& shapeName);

    /// A transform with the particle shape that carries a solver's loose pieces in world space; gives the shape.
    SceneNode addParticles(const SceneNode& parent, const MString& transformName, const MString& shapeName);
    /// A DebrisSolver or GlueSolver that belongs to a layer transform and drives those particles.
    SceneNode addParticleSolver(const MTypeId& type, const SceneNode& layer, const SceneNode& particles);

    void wire(const MPlug& source, const MPlug& destination) { wires.connect(source, destination); }
    void cut(const MPlug& source, const MPlug& destination) { wires.disconnect(source, destination); }

    /// Feeds a mesh and its undeformed copy, to which its solid textures stick.
    void wireMeshPair(const MPlug& mesh, const SceneNode& shape, const MPlug& reference,
                      const SceneNode& referenceShape);
    /// Gives a recording node the next free slot in a DevudDataHandler's file.
    void wireRecording(const SceneNode& handler, const SceneNode& recorder);

    void set(const SceneNode& node, const MString& attribute, double value);
    /// Templates and hides it.
    void putAway(const SceneNode& node);
    /// Locks the translation, rotation and scale of a transform whose geometry the plug-in drives.
    void lockTransform(const SceneNode& transform);

    /// Fails when any step was refused; the others have run.
    MStatus commit();
    void undo();

    MDagModifier dag;
    MDGModifier wires;
    MDGModifier settings;
};

/// "node.attribute", as one argument of a MEL command.
MString melPlug(const SceneNode& node, const MString& attribute);
/// "array[index]".
MString melElement(const MString& array, unsigned index);

/// Selects the nodes and deletes them, echoing the command. It cannot be undone.
void deleteForGood(const SceneNodes& nodes);
