#pragma once

#include "graph/Node.h"

#include <maya/MDagPath.h>
#include <maya/MMatrix.h>

namespace host {

/// The attributes of the base types.
struct BaseAttributes {
    // Every node
    const Attribute* message = nullptr;
    const Attribute* nodeState = nullptr;

    // Every DAG node. A world-space output declares that `worldMatrix` affects it.
    const Attribute* visibility = nullptr;
    const Attribute* isTemplate = nullptr;
    const Attribute* intermediateObject = nullptr;
    const Attribute* instObjGroups = nullptr;
    const Attribute* useObjectColor = nullptr;
    const Attribute* objectColor = nullptr;
    const Attribute* matrix = nullptr;
    const Attribute* worldMatrix = nullptr;

    // Transforms
    const Attribute* translate = nullptr;
    const Attribute* rotate = nullptr;
    const Attribute* scale = nullptr;
    const Attribute* shear = nullptr;
    const Attribute* rotatePivot = nullptr;
    const Attribute* inheritsTransform = nullptr;

    // The time node
    const Attribute* outTime = nullptr;
};

const BaseAttributes& baseAttributes();
/// Declares "node", "dagNode", "shape", "transform", "time" and the two kinds of DAG root.
void installBaseTypes();

// These evaluate what they need.
MMatrix localMatrix(Node& node);
MMatrix worldMatrix(Node& node);
/// The identity when the node inherits no transformation.
MMatrix parentMatrix(Node& node);
bool isIntermediate(Node& node);
/// Whether the node and all above it are visible, and it is no intermediate object.
bool isVisible(Node& node);

/// "|group|wall|wallShape", and "|wall|wallShape->|curve1" in an underworld.
std::string fullPathName(const Node& node);
/// The name, which is unique; "wallShape->curve1" in an underworld.
std::string partialPathName(const Node& node);
/// The name wanted for a new transform's shape: "wallShape" for "wall", "pCubeShape1" for "pCube1".
std::string shapeNameFor(const std::string& transformName);

/// The world, or the root of the underworld that the node lies in.
Node& dagRoot(Node& node);
bool inUnderworld(Node& node);
/// True for the node itself too.
bool isBelow(const Node& node, const Node& ancestor);
/// The node itself if it is a shape, else its one shape that is not intermediate, else null.
Node* shapeOf(Node& node);
/// The node and all below it, depth first.
std::vector<Ref<Node>> subtree(Node& root, bool withUnderworlds = true);

/// Null for an invalid path.
Node* nodeOf(const MDagPath& path);
MDagPath pathOf(Node& node);

} // namespace host
