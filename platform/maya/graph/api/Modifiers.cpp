/*
 * Records graph edits in an EditQueue and runs them later. The public methods check their
 * arguments, then hand a closure or a pending node to the queue through the three helpers below.
 * Nothing but the creation of pending nodes happens before doIt, which runs the queue and turns
 * its outcome into a status; undoIt reverses it. MDagModifier adds DAG creation and reparenting on
 * the same m_queue.
 */
#include "graph/EditQueue.h"
#include "graph/Edits.h"
#include "graph/QueuedCommands.h"
#include "graph/api/Bound.h"

#include <maya/MDagModifier.h>

using namespace host;

namespace {

enum class Graph { Dependency, Dag };

// Creates a pending node at once, so the caller gets a usable object, and queues its entry into
// the scene. Errors raised inside attempt become the status, and a refused request leaves result
// null.
MObject queueCreation(EditQueue& queue, const NodeType* type, Graph graph, const MObject& parentObject, MStatus* status)
{
    Ref<Node> result;
    report(status, attempt([&] {
               Node* parent = objectAs<Node>(parentObject);
               // The type must be known and belong to the modifier's graph: a "transform" asked
               // for with Graph::Dependency compares true with false and is refused. A parent
               // object that is neither null nor a node is refused too, rather than treated as no
               // parent.
               require(type && type->hasFn(MFn::kDagNode) == (graph == Graph::Dag) &&
                       (parent || parentObject.isNull()));
               if (!parent && type->hasFn(MFn::kShape)) {
                   // The shape joins the scene with its transform.
                   const Ref<Node> transform = scene().createPendingNode(nodeTypes().get("transform"));
                   scene().createPendingNode(*type, {}, transform.get());
                   // The caller receives the new transform here, not the shape beneath it.
                   result = transform;
               } else {
                   result = scene().createPendingNode(*type, {}, parent);
               }
               queue.addCreation(result);
           }));
    return toMObject(result);
}

// Checks the object now, but errors in the edit itself surface only when the queue runs.
template <class Edit>
MStatus queueOnNode(EditQueue& queue, const MObject& object, Edit edit)
{
    const Ref<Node> node = objectAs<Node>(object);
    if (!node)
        return MS::kInvalidParameter;
    // Capturing the Ref by value keeps the node alive until the edit has run, even if the caller
    // drops its handle.
    queue.add([=] { edit(*node); });
    return MS::kSuccess;
}

template <class Edit>
MStatus queueOnPlugs(EditQueue& queue, const MPlug& source, const MPlug& destination, Edit edit)
{
    if (source.isNull() || destination.isNull())
        return MS::kInvalidParameter;
    // The closure holds its own Plug objects, since the caller's MPlug arguments may be gone by
    // the time it runs.
    queue.add([edit, from = Plug(source), to = Plug(destination)] { edit(from, to); });
    return MS::kSuccess;
}

} // namespace

MDGModifier::MDGModifier() : m_queue(std::make_unique<EditQueue>()) {}

// Defined here because the header only forward-declares EditQueue, and unique_ptr needs the
// complete type to delete it.
MDGModifier::~MDGModifier() = default;

MObject MDGModifier::createNode(const MTypeId& typeId, MStatus* status)
{
    return queueCreation(*m_queue, nodeTypes().find(typeId), Graph::Dependency, {}, status);
}

MObject MDGModifier::createNode(const MString& typeName, MStatus* status)
{
    return queueCreation(*m_queue, nodeTypes().find(typeName.asChar()), Graph::Dependency, {}, status);
}

MStatus MDGModifier::deleteNode(const MObject& node)
{
    return queueOnNode(*m_queue, node, [](Node& target) { edit::deleteNodes({&target}); });
}

MStatus MDGModifier::connect(const MPlug& source, const MPlug& destination)
{
    return queueOnPlugs(*m_queue, source, destination,
                        [](const Plug& from, const Plug& to) { edit::connect(from, to); });
}

MStatus MDGModifier::connect(const MObject& sourceNode, const MObject& sourceAttribute, const MObject& destinationNode,
                             const MObject& destinationAttribute)
{
    return connect(MPlug(sourceNode, sourceAttribute), MPlug(destinationNode, destinationAttribute));
}

MStatus MDGModifier::disconnect(const MPlug& source, const MPlug& destination)
{
    return queueOnPlugs(*m_queue, source, destination, edit::disconnect);
}

MStatus MDGModifier::disconnect(const MObject& sourceNode, const MObject& sourceAttribute,
                                const MObject& destinationNode, const MObject& destinationAttribute)
{
    return disconnect(MPlug(sourceNode, sourceAttribute), MPlug(destinationNode, destinationAttribute));
}

MStatus MDGModifier::commandToExecute(const MString& command)
{
    // Copies the command text for later use; a false result from the command fails this step when
    // the queue runs.
    m_queue->add([command] { require(runQueuedCommand(command.asChar())); });
    return MS::kSuccess;
}

MStatus MDGModifier::doIt()
{
    return statusOf(m_queue->run());
}

MStatus MDGModifier::undoIt()
{
    m_queue->undo();
    return MS::kSuccess;
}

MObject MDagModifier::createNode(const MTypeId& typeId, const MObject& parent, MStatus* status)
{
    return queueCreation(*m_queue, nodeTypes().find(typeId), Graph::Dag, parent, status);
}

MObject MDagModifier::createNode(const MString& typeName, const MObject& parent, MStatus* status)
{
    return queueCreation(*m_queue, nodeTypes().find(typeName.asChar()), Graph::Dag, parent, status);
}

MStatus MDagModifier::reparentNode(const MObject& node, const MObject& newParent)
{
    const Ref<Node> parent = objectAs<Node>(newParent);
    // A null newParent is valid and reaches edit::reparent as a null pointer; a non-null object
    // that is no node is refused.
    if (!node.hasFn(MFn::kDagNode) || !(parent || newParent.isNull()))
        return MS::kInvalidParameter;
    return queueOnNode(*m_queue, node, [parent](Node& target) { edit::reparent(target, parent.get()); });
}
