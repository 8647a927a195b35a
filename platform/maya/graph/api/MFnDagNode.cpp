/*
 * Answers questions about a node's place in the hierarchy and sets its drawing colour. The set can
 * be given a bare object or a path; of a path it keeps only the node and, in m_fromPath, the fact
 * that there was one. Questions about children and path names therefore build a path from the
 * object again, while those about the parent, the root and the matrix ask the node directly.
 */
#include "graph/Dag.h"
#include "graph/api/Bound.h"

#include <maya/MFnDagNode.h>

using namespace host;

namespace {

Value valueOf(const MObject& object, const Attribute* attribute, MStatus* status)
{
    return ask<Node>(object, status, [&](Node& node) { return node.plug(*attribute).value(); });
}

// Whole numbers and flags both arrive as a double: colour 7 is set as 7.0 and true as 1.0.
MStatus assign(const MObject& object, const Attribute* attribute, double number)
{
    return tell<Node>(object, [&](Node& node) { node.plug(*attribute).set(number); });
}

} // namespace

MFnDagNode::MFnDagNode(const MDagPath& path, MStatus* status)
{
    report(status, MFnDagNode::setObject(path));
}

// The mark is cleared before the object is tested, so a refused object does not leave the mark of
// an earlier path behind.
MStatus MFnDagNode::setObject(const MObject& object)
{
    m_fromPath = false;
    return MFnDependencyNode::setObject(object);
}

MStatus MFnDagNode::setObject(const MDagPath& path)
{
    // Given a transform's path, a shape's function set takes the shape.
    MDagPath target = path;
    if (!accepts(target.node()))
        target.extendToShape();
    const MStatus status = setObject(target.node());
    // This must follow the call above, which goes to the overload for objects and clears the mark.
    // It ends up true only if the node was accepted.
    m_fromPath = status;
    return status;
}

unsigned int MFnDagNode::childCount(MStatus* status) const
{
    return MDagPath::getAPathTo(m_object).childCount(status);
}

MObject MFnDagNode::child(unsigned int index, MStatus* status) const
{
    return MDagPath::getAPathTo(m_object).child(index, status);
}

unsigned int MFnDagNode::parentCount(MStatus* status) const
{
    // A node has one parent here or none, so the count is 0 or 1 and parent() accepts no index but
    // 0.
    return ask<Node>(m_object, status, [&](Node& node) { return node.parent() ? 1 : 0; });
}

MObject MFnDagNode::parent(unsigned int index, MStatus* status) const
{
    return ask<Node>(m_object, status, [&](Node& node) {
        require(index == 0 && node.parent());
        return toMObject(node.parent());
    });
}

MObject MFnDagNode::dagRoot(MStatus* status)
{
    // The qualifier is needed, since the bare name would find this member function instead.
    return ask<Node>(m_object, status, [&](Node& node) { return host::dagRoot(node).toMObject(); });
}

bool MFnDagNode::inUnderWorld(MStatus* status) const
{
    return ask<Node>(m_object, status, inUnderworld);
}

MStatus MFnDagNode::getPath(MDagPath& path) const
{
    return MDagPath::getAPathTo(m_object, path);
}

MString MFnDagNode::fullPathName(MStatus* status) const
{
    return MDagPath::getAPathTo(m_object).fullPathName(status);
}

MString MFnDagNode::partialPathName(MStatus* status) const
{
    return MDagPath::getAPathTo(m_object).partialPathName(status);
}

MMatrix MFnDagNode::transformationMatrix(MStatus* status) const
{
    return ask<Node>(m_object, status, localMatrix);
}

bool MFnDagNode::isIntermediateObject(MStatus* status) const
{
    return ask<Node>(m_object, status, isIntermediate);
}

MStatus MFnDagNode::setObjectColor(int color)
{
    return assign(m_object, baseAttributes().objectColor, color);
}

int MFnDagNode::objectColor(MStatus* status) const
{
    return valueOf(m_object, baseAttributes().objectColor, status).integer();
}

MStatus MFnDagNode::setUseObjectColor(bool use)
{
    return assign(m_object, baseAttributes().useObjectColor, use);
}
