#pragma once

#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MString.h>

/// The plug that feeds a plug; null when none does.
MPlug sourcePlug(const MPlug& plug);

/// The node that feeds a plug; null when none does.
MObject connectedNode(const MPlug& plug);

/// The name of the node that feeds an attribute, such as the texture on a map; empty when none does.
MString connectedNodeName(const MPlug& plug);
MString connectedNodeName(const MObject& node, const MObject& attribute);

/// The full path of the DAG node that feeds a plug; empty when none does.
MString connectedNodePath(const MPlug& plug);

/// Whether that element of an array attribute has a connection, in either direction.
bool isElementConnected(const MObject& node, const MObject& array, unsigned index);
