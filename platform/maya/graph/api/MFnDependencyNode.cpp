/*
 * Names a node, lists its attributes and finds plugs on it. Attributes come from two places, those
 * fixed by the node's type and the dynamic ones of this node, and allAttributes joins them into
 * the one list that both the count and the lookup by index use. A plug found by name goes through
 * attribute() first and then through the MPlug constructor, which decides whether the node has
 * that attribute.
 */
#include "graph/Plugins.h"
#include "graph/Scene.h"
#include "graph/api/Bound.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MPlugArray.h>

using namespace host;

namespace {

// Parents come before their children, and each child is followed by its own children before the
// next one.
void appendTree(const Attribute& attribute, std::vector<const Attribute*>& attributes)
{
    attributes.push_back(&attribute);
    for (const Ref<Attribute>& child : attribute.children)
        appendTree(*child, attributes);
}

// The type's list is taken as it stands, while dynamic attributes are given by their roots and
// have to be walked. With 10 fixed attributes and one dynamic root that has two children, the root
// gets index 10, its children 11 and 12, and the count is 13. The list is built anew on each call,
// so an index holds only until attributes are added or removed.
std::vector<const Attribute*> allAttributes(const Node& node)
{
    const std::vector<Attribute*>& fixed = node.type().attributes().all();
    std::vector<const Attribute*> attributes(fixed.begin(), fixed.end());
    for (const Attribute* root : node.dynamicAttributes())
        appendTree(*root, attributes);
    return attributes;
}

} // namespace

MString MFnDependencyNode::name(MStatus* status) const
{
    return ask<Node>(m_object, status, [&](Node& node) { return node.name().c_str(); });
}

MString MFnDependencyNode::setName(const MString& name, MStatus* status)
{
    return ask<Node>(m_object, status, [&](Node& node) {
        scene().rename(node, name.asChar());
        // The name is read back from the node, so the caller gets the one it has after the
        // renaming, even if that is not the one asked for.
        return node.name().c_str();
    });
}

MTypeId MFnDependencyNode::typeId(MStatus* status) const
{
    return ask<Node>(m_object, status, [&](Node& node) { return node.type().id; });
}

MString MFnDependencyNode::typeName(MStatus* status) const
{
    return ask<Node>(m_object, status, [&](Node& node) { return node.type().name.c_str(); });
}

MPxNode* MFnDependencyNode::userNode(MStatus* status) const
{
    return ask<Node>(m_object, status, [&](Node& node) {
        const PluginBehaviour* behaviour = node.as<PluginBehaviour>();
        return behaviour ? &behaviour->userNode() : nullptr;
    });
}

unsigned int MFnDependencyNode::attributeCount(MStatus* status) const
{
    return ask<Node>(m_object, status, [&](Node& node) { return allAttributes(node).size(); });
}

MObject MFnDependencyNode::attribute(unsigned int index, MStatus* status) const
{
    return ask<Node>(m_object, status, [&](Node& node) {
        const std::vector<const Attribute*> attributes = allAttributes(node);
        require(index < attributes.size());
        return attributes[index]->toMObject();
    });
}

// An object that is no node and a name the node lacks are reported alike, as an invalid parameter
// with a null object.
MObject MFnDependencyNode::attribute(const MString& name, MStatus* status) const
{
    const Node* node = objectAs<Node>(m_object);
    const Attribute* found = node ? node->findAttribute(name.asChar()) : nullptr;
    report(status, found ? MS::kSuccess : MS::kInvalidParameter);
    return toMObject(found);
}

MStatus MFnDependencyNode::addAttribute(const MObject& attribute, MAttrClass)
{
    return tell<Node>(m_object, [&](Node& node) {
        require(attribute.hasFn(MFn::kAttribute));
        node.addAttribute(objectAs<Attribute>(attribute));
    });
}

MPlug MFnDependencyNode::findPlug(const MString& name, MStatus* status) const
{
    // The status of the name lookup is not passed on: an unknown name leads to a null plug, which
    // the other overload reports.
    return findPlug(attribute(name), status);
}

MPlug MFnDependencyNode::findPlug(const MObject& attribute, MStatus* status) const
{
    const MPlug plug(m_object, attribute);
    report(status, plug.isNull() ? MS::kInvalidParameter : MS::kSuccess);
    return plug;
}

MPlug MFnDependencyNode::findPlug(const MString& name, bool, MStatus* status) const
{
    return findPlug(name, status);
}

MPlug MFnDependencyNode::findPlug(const MObject& attribute, bool, MStatus* status) const
{
    return findPlug(attribute, status);
}
