#pragma once

#include <maya/MDagPath.h>
#include <maya/MFn.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MString.h>
#include <maya/MTypeId.h>

#include <vector>

/// A node as the commands handle it. One that is null is of no type, and has no name, plugs or relatives.
class SceneNode {
public:
    SceneNode(const MObject& object = MObject::kNullObj) : m_object(object) {}

    /// Null when nothing has that name.
    static SceneNode named(const MString& name);

    const MObject& object() const { return m_object; }
    explicit operator bool() const { return !m_object.isNull(); }
    bool operator==(const SceneNode& other) const { return m_object == other.m_object; }

    /// Exactly that type: an emitter is no transform.
    bool is(MFn::Type type) const { return m_object.apiType() == type; }
    bool is(const MTypeId& type) const;
    bool isDag() const { return m_object.hasFn(MFn::kDagNode); }
    bool isIntermediate() const;
    bool isInUnderworld() const;
    MString typeName() const;

    MString name() const;
    /// The full path of a DAG node, and the name of any other.
    MString address() const;
    MDagPath path() const;
    /// A "#" becomes the number that makes the name unique. It is not undone.
    void rename(const MString& name) const;

    /// Null when it has no such attribute.
    MPlug operator[](const MString& attribute) const;
    MPlug operator()(const MString& arrayAttribute, unsigned element) const;

    SceneNode parent() const;
    std::vector<SceneNode> children() const;
    SceneNode firstChild(MFn::Type type) const;
    /// The only shape of a transform; otherwise the node itself.
    SceneNode shape() const;

private:
    MObject m_object;
};

using SceneNodes = std::vector<SceneNode>;
