/*
 * Builds scene changes in three modifiers and runs or reverts them as one. DAG nodes are made at
 * once, while wires and `setAttr` commands pile up until their modifier runs. Settings come last,
 * so they can address nodes and plugs that the earlier stages made, and undo goes through the
 * stages in reverse.
 */
#include "commands/kit/Network.h"

#include "commands/kit/Search.h"
#include "core/node/Mel.h"

#include <maya/MGlobal.h>
#include <maya/MSelectionList.h>

#include <string>

namespace {

SceneNode withName(const SceneNode& node, const MString& name)
{
    if (name.length() > 0)
        node.rename(name);
    return node;
}

} // namespace

SceneNode Network::addDagNode(const MString& type, const SceneNode& parent, const MString& name)
{
    const SceneNode node = dag.createNode(type, parent.object());
    dag.doIt();
    return withName(node, name);
}

SceneNode Network::addDagNode(const MTypeId& type, const SceneNode& parent, const MString& name)
{
    const SceneNode node = dag.createNode(type, parent.object());
    dag.doIt();
    return withName(node, name);
}

SceneNode Network::addNode(const MString& type, const MString& name)
{
    return withName(wires.createNode(type), name);
}

SceneNode Network::addNode(const MTypeId& type, const MString& name)
{
    return withName(wires.createNode(type), name);
}

SceneNode Network::addMesh(const SceneNode& parent, const MString& transformName, const MString& shapeName)
{
    return addDagNode("mesh", addDagNode("transform", parent, transformName), shapeName);
}

// The `addAttr` commands run immediately and need the shape in the scene, which `addDagNode` has
// seen to. They stay off Maya's undo queue; undoing the shape's creation removes the attributes
// with it. `it` is Maya's short name for inheritsTransform.
SceneNode Network::addParticles(const SceneNode& parent, const MString& transformName, const MString& shapeName)
{
    const SceneNode transform = addDagNode("transform", parent, transformName);
    const SceneNode shape = addDagNode("particle", transform, shapeName);
    for (const MString attribute : {"event", "debrisType", "justCreated", "rigidID"})
        MGlobal::executeCommand("addAttr -ln " + attribute + " -dt doubleArray " + melQuote(shape.address()), true,
                                false);
    set(transform, "it", 0);
    return shape;
}

// Solver and particles form a loop: field data goes in and forces come back, as with a Maya field.
// The particles need the `event` attribute that `addParticles` adds.
SceneNode Network::addParticleSolver(const MTypeId& type, const SceneNode& layer, const SceneNode& particles)
{
    const SceneNode solver = addNode(type);
    wire(layer["message"], solver["Owner"]);
    wire(particles["fieldData"], solver["ParticleData"]);
    wire(solver["OutParticleForce"], nextFreeElement(particles["inputForce"]));
    wire(particles["event"], solver["ParticleEvent"]);
    wire(sceneTime(), solver["Time"]);
    wire(sceneTime(), particles["currentTime"]);
    return solver;
}

void Network::wireMeshPair(const MPlug& mesh, const SceneNode& shape, const MPlug& reference,
                           const SceneNode& referenceShape)
{
    wire(mesh, shape["inMesh"]);
    wire(reference, referenceShape["inMesh"]);
    wire(referenceShape["message"], shape["referenceObject"]);
    // Hides the reference by its transform, so the two shapes must not share a parent.
    putAway(referenceShape.parent());
}

// Connects the two plugs from which a RecordedTake later finds its recording.
void Network::wireRecording(const SceneNode& handler, const SceneNode& recorder)
{
    wire(handler["RecordInfo"], recorder["RecordInfo"]);
    wire(nextFreeElement(handler["RecordIndex"]), recorder["RecordIndex"]);
}

void Network::set(const SceneNode& node, const MString& attribute, double value)
{
    settings.commandToExecute("setAttr " + melPlug(node, attribute) + " " + value);
}

void Network::putAway(const SceneNode& node)
{
    set(node, "template", 1);
    set(node, "visibility", 0);
}

// The locks are settings and run after the wires, so connections queued in the same commit still
// reach unlocked channels.
void Network::lockTransform(const SceneNode& transform)
{
    for (const char* attribute : {"translate", "rotate", "scale"})
        settings.commandToExecute("setAttr -l true " + melPlug(transform, attribute));
}

MStatus Network::commit()
{
    // Each result is stored before they are combined; calling `doIt` within the `&&` would skip
    // the later stages after a failure.
    const bool madeDag = dag.doIt();
    const bool madeWires = wires.doIt();
    const bool madeSettings = settings.doIt();
    return madeDag && madeWires && madeSettings ? MS::kSuccess : MS::kFailure;
}

void Network::undo()
{
    settings.undoIt();
    wires.undoIt();
    dag.undoIt();
}

MString melPlug(const SceneNode& node, const MString& attribute)
{
    return melQuote(node.address() + "." + attribute);
}

MString melElement(const MString& array, unsigned index)
{
    return array + "[" + std::to_string(index).c_str() + "]";
}

void deleteForGood(const SceneNodes& nodes)
{
    MSelectionList selection;
    for (const SceneNode& node : nodes)
        selection.add(node.address());
    MGlobal::selectCommand(selection, MGlobal::kReplaceList);
    // `delete` without arguments works on the selection, so it is not run when that is empty. The
    // old selection is replaced either way.
    if (!selection.isEmpty())
        MGlobal::executeCommand("delete", true, false);
}
