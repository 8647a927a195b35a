#pragma once

#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypeId.h>

class MDataBlock;
class MPlug;

namespace host {
class Node;
class PluginBehaviour;
} // namespace host

/// Base of a plug-in's dependency nodes.
class MPxNode {
public:
    /// The SDK has many more kinds, and numbers this one apart from its place here: use the names only.
    enum Type { kDependNode, kLocatorNode, kEmitterNode = 6, kLast };

    MPxNode() = default;
    virtual ~MPxNode();

    /// The first call in which `thisMObject` works.
    virtual void postConstructor();
    virtual MStatus compute(const MPlug& plug, MDataBlock& data);
    virtual MPxNode::Type type() const;

    MObject thisMObject() const;
    MTypeId typeId() const;
    MString typeName() const;
    MString name() const;

    /// These work only inside the type's initialize function.
    static MStatus addAttribute(const MObject& attribute);
    static MStatus attributeAffects(const MObject& whenChanges, const MObject& isAffected);

private:
    friend class host::PluginBehaviour;
    host::Node* m_node = nullptr;
};
