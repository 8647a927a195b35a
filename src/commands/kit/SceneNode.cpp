/*
 * Answers questions about one Maya node by attaching a function set to the stored MObject for the
 * length of a call. Queries that only make sense in the DAG test isDag() first, so a null node or
 * a plain dependency node gives false, null or an empty list. Nothing but the object is kept, so a
 * name or path is worked out afresh at each call and follows renaming and reparenting.
 */
#include "commands/kit/SceneNode.h"

#include <maya/MFnDagNode.h>
#include <maya/MSelectionList.h>

SceneNode SceneNode::named(const MString& name)
{
    MSelectionList list;
    MObject object;
    // The string may be a pattern; of several matches the first is taken. When nothing matches,
    // the object stays null and converts to a null SceneNode.
    if (list.add(name))
        list.getDependNode(0, object);
    return object;
}

bool SceneNode::is(const MTypeId& type) const
{
    return *this && MFnDependencyNode(m_object).typeId() == type;
}

bool SceneNode::isIntermediate() const
{
    MObject object = m_object;
    return isDag() && MFnDagNode(object).isIntermediateObject();
}

bool SceneNode::isInUnderworld() const
{
    MObject object = m_object;
    return isDag() && MFnDagNode(object).inUnderWorld();
}

MString SceneNode::typeName() const
{
    return MFnDependencyNode(m_object).typeName();
}

MString SceneNode::name() const
{
    return MFnDependencyNode(m_object).name();
}

MDagPath SceneNode::path() const
{
    MDagPath path;
    // An instanced node has several paths, and this yields just one of them.
    MDagPath::getAPathTo(m_object, path);
    return path;
}

MString SceneNode::address() const
{
    return isDag() ? path().fullPathName() : name();
}

void SceneNode::rename(const MString& name) const
{
    MFnDependencyNode(m_object).setName(name);
}

MPlug SceneNode::operator[](const MString& attribute) const
{
    return MFnDependencyNode(m_object).findPlug(attribute);
}

MPlug SceneNode::operator()(const MString& arrayAttribute, unsigned element) const
{
    return (*this)[arrayAttribute].elementByLogicalIndex(element);
}

SceneNode SceneNode::parent() const
{
    MObject object = m_object;
    return isDag() ? MFnDagNode(object).parent(0) : MObject();
}

SceneNodes SceneNode::children() const
{
    SceneNodes children;
    MObject object = m_object;
    const MFnDagNode node(object);
    for (unsigned i = 0, count = isDag() ? node.childCount() : 0; i < count; ++i)
        children.push_back(node.child(i));
    return children;
}

SceneNode SceneNode::firstChild(MFn::Type type) const
{
    for (const SceneNode& child : children())
        if (child.is(type))
            return child;
    return {};
}

SceneNode SceneNode::shape() const
{
    MDagPath extended = path();
    // extendToShape() fails for a transform with several shapes, so such a transform comes back
    // itself.
    return isDag() && extended.extendToShape() ? extended.node() : m_object;
}
