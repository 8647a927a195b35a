/*
 * Answers questions about a place in the DAG from a single node, following parent links upwards
 * and child lists downwards. The path stores no list of its ancestors, so names, length and matrix
 * reflect the hierarchy at the time of the call. Steps that fail leave the path where it was.
 */
#include "graph/Dag.h"
#include "graph/api/Bound.h"

using namespace host;

MStatus MDagPath::getAPathTo(const MObject& node, MDagPath& path)
{
    if (!node.hasFn(MFn::kDagNode))
        return MS::kInvalidParameter;
    path.m_node = node;
    return MS::kSuccess;
}

MDagPath MDagPath::getAPathTo(const MObject& node, MStatus* status)
{
    MDagPath path;
    report(status, getAPathTo(node, path));
    return path;
}

bool MDagPath::isValid(MStatus* status) const
{
    report(status, MS::kSuccess);
    // The null test comes first, since an empty path has no node to ask.
    return !m_node.isNull() && !objectAs<Node>(m_node)->isDeleted();
}

MFn::Type MDagPath::apiType(MStatus* status) const
{
    return node(status).apiType();
}

MObject MDagPath::node(MStatus* status) const
{
    report(status, !m_node.isNull());
    return m_node;
}

MObject MDagPath::transform(MStatus* status) const
{
    return ask<Node>(m_node, status, [&](Node& node) { return toMObject(node.isShape() ? node.parent() : &node); });
}

unsigned int MDagPath::length(MStatus* status) const
{
    return ask<Node>(m_node, status, [&](Node& node) {
        unsigned count = 0;
        // Counts the ancestors: a node without a parent gives 0, its grandchild 2.
        for (const Node* above = node.parent(); above; above = above->parent())
            ++count;
        return count;
    });
}

unsigned int MDagPath::childCount(MStatus* status) const
{
    return ask<Node>(m_node, status, [&](Node& node) { return node.children().size(); });
}

MObject MDagPath::child(unsigned int index, MStatus* status) const
{
    return ask<Node>(m_node, status, [&](Node& node) {
        // The exception ends the query, and ask() turns it into a failed status and a null object.
        require(index < node.children().size());
        return toMObject(node.children()[index]);
    });
}

MStatus MDagPath::extendToShape()
{
    const Node* shape = ask<Node>(m_node, nullptr, shapeOf);
    if (shape)
        m_node = shape->toMObject();
    return statusOf(shape != nullptr);
}

MStatus MDagPath::pop(unsigned int count)
{
    const Node* level = objectAs<Node>(m_node);
    // With two ancestors, pop(3) runs out of parents on the third step and fails. The path is
    // assigned after the loop, so it does not stop halfway.
    for (; level && count > 0; --count)
        level = level->parent();
    if (level)
        m_node = level->toMObject();
    return statusOf(level != nullptr);
}

MString MDagPath::fullPathName(MStatus* status) const
{
    // The member of the same name would hide the function without the namespace.
    return ask<Node>(m_node, status, host::fullPathName).c_str();
}

MString MDagPath::partialPathName(MStatus* status) const
{
    return ask<Node>(m_node, status, host::partialPathName).c_str();
}

MMatrix MDagPath::inclusiveMatrix(MStatus* status) const
{
    return ask<Node>(m_node, status, worldMatrix);
}
