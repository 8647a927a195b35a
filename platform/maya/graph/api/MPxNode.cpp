/*
 * Supplies the base behaviour of plug-in nodes: queries read m_node and fall back to an empty id
 * or string while it is null, and the static-style attribute calls work on the type that
 * typeBeingInitialized gives.
 */
#include "graph/Plugins.h"
#include "graph/api/Bound.h"

using namespace host;

MPxNode::~MPxNode() = default;

void MPxNode::postConstructor() {}

MStatus MPxNode::compute(const MPlug&, MDataBlock&)
{
    return MS::kUnknownParameter;
}

MPxNode::Type MPxNode::type() const
{
    return kDependNode;
}

MObject MPxNode::thisMObject() const
{
    return toMObject(m_node);
}

MTypeId MPxNode::typeId() const
{
    return m_node ? m_node->type().id : MTypeId();
}

MString MPxNode::typeName() const
{
    return m_node ? m_node->type().name.c_str() : "";
}

MString MPxNode::name() const
{
    return m_node ? m_node->name().c_str() : "";
}

MStatus MPxNode::addAttribute(const MObject& attribute)
{
    NodeType* type = typeBeingInitialized();
    return type ? tell<Attribute>(attribute, [&](Attribute& added) { type->add(&added); }) : MS::kFailure;
}

MStatus MPxNode::attributeAffects(const MObject& whenChanges, const MObject& isAffected)
{
    NodeType* type = typeBeingInitialized();
    // Resolved up front because tell looks up only the object it is given, here whenChanges; a
    // non-attribute on either side must be caught separately.
    const Attribute* effect = objectAs<Attribute>(isAffected);
    if (!type || !effect)
        return MS::kFailure;
    return tell<Attribute>(whenChanges, [&](const Attribute& cause) { type->affects(cause, *effect); });
}
