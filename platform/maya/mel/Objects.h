#pragma once

#include "mel/Arguments.h"

#include <maya/MDagPath.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>

/// From the names in a command to the things in the scene, and back. What is not there is an Error.
namespace host::mel {

MObject nodeNamed(const std::string& name);
MDagPath pathNamed(const std::string& name);
/// The shape itself, or the only visible shape of a transform.
MDagPath shapeNamed(const std::string& name);
/// "node.attribute[2].child". A transform also answers for its shape's attributes.
MPlug plugNamed(const std::string& name);

/// The operands, or the selection when there are none. Having neither is an Error.
Strings targetNames(const Arguments& arguments);
/// Makes a node the only selected thing, undoably, as the commands that create something do.
void selectOnly(const MObject& node);

} // namespace host::mel
