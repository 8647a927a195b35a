/*
 * Follows a plug's incoming connection to the source plug, then to its node and that node's name
 * or path. The lookups all go through `sourcePlug`, and a missing connection travels up as a null
 * plug, a null object or an empty string.
 */
#include "core/node/Connections.h"

#include <maya/MFnDagNode.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MPlugArray.h>

MPlug sourcePlug(const MPlug& plug)
{
    MPlugArray sources;
    // The flags ask for plugs that feed this one, not those it feeds. A plug has at most one
    // source, so the first is enough.
    plug.connectedTo(sources, true, false);
    return sources.length() > 0 ? sources[0] : MPlug();
}

MObject connectedNode(const MPlug& plug)
{
    const MPlug source = sourcePlug(plug);
    return source.isNull() ? MObject::kNullObj : source.node();
}

MString connectedNodeName(const MPlug& plug)
{
    MObject source = connectedNode(plug);
    return source.isNull() ? MString() : MFnDependencyNode(source).name();
}

MString connectedNodeName(const MObject& node, const MObject& attribute)
{
    return connectedNodeName(MPlug(node, attribute));
}

MString connectedNodePath(const MPlug& plug)
{
    MObject source = connectedNode(plug);
    return source.isNull() ? MString() : MFnDagNode(source).fullPathName();
}

bool isElementConnected(const MObject& node, const MObject& array, unsigned index)
{
    // The index is logical, not a position: in an array holding elements 0 and 7, the second one
    // is reached with 7.
    return MPlug(node, array).elementByLogicalIndex(index).isConnected();
}
