#pragma once

#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypeId.h>

#include <memory>

class MPlug;

namespace host {
class EditQueue;
}

/// A queue of changes to the graph that can be run, undone and run again.
class MDGModifier {
public:
    MDGModifier();
    virtual ~MDGModifier();

    /// The node can be named, set and probed at once; it joins the scene in `doIt`. Not for DAG types.
    MObject createNode(const MTypeId& typeId, MStatus* status = nullptr);
    MObject createNode(const MString& typeName, MStatus* status = nullptr);
    MStatus deleteNode(const MObject& node);

    MStatus connect(const MPlug& source, const MPlug& destination);
    MStatus connect(const MObject& sourceNode, const MObject& sourceAttribute, const MObject& destinationNode,
                    const MObject& destinationAttribute);
    MStatus disconnect(const MPlug& source, const MPlug& destination);
    MStatus disconnect(const MObject& sourceNode, const MObject& sourceAttribute, const MObject& destinationNode,
                       const MObject& destinationAttribute);
    MStatus commandToExecute(const MString& command);

    /// Runs what is new, or everything after `undoIt`. Fails when a step is refused, but runs the rest.
    MStatus doIt();
    MStatus undoIt();

protected:
    std::unique_ptr<host::EditQueue> m_queue;
};
