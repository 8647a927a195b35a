/*
 * Declares the locator node type and an abstract pluginLocator type derived from it, and gives
 * MPxLocatorNode defaults that draw nothing and report an unbounded node with an empty box.
 */
#include "graph/NodeType.h"
#include "nodes/Install.h"

#include <maya/MPxLocatorNode.h>

void host::installLocators()
{
    nodeTypes().declare("locator", "shape", MFn::kLocator);
    nodeTypes().declare("pluginLocator", "locator", MFn::kPluginLocatorNode).isAbstract = true;
}

MPxNode::Type MPxLocatorNode::type() const
{
    return kLocatorNode;
}

void MPxLocatorNode::draw(M3dView&, const MDagPath&, M3dView::DisplayStyle, M3dView::DisplayStatus) {}

bool MPxLocatorNode::isBounded() const
{
    return false;
}

MBoundingBox MPxLocatorNode::boundingBox() const
{
    return {};
}
