#pragma once

#include "commands/kit/SceneNode.h"
#include "core/node/Connections.h"

#include <maya/MItDependencyGraph.h>

#include <functional>

// Along one connection.

/// Null when nothing feeds the plug.
SceneNode sourceNode(const MPlug& plug);
std::vector<MPlug> destinationPlugs(const MPlug& plug);
SceneNodes destinationNodes(const MPlug& plug);
/// The first node, of any or of that type, that the plug feeds.
SceneNode firstDestination(const MPlug& plug);
SceneNode firstDestination(const MPlug& plug, const MTypeId& type);

/// The elements of an array plug that have a connection, by ascending index.
std::vector<MPlug> connectedElements(const MPlug& array);
/// The element of the lowest index that has no connection. Queued ones do not count.
MPlug nextFreeElement(const MPlug& array, unsigned from = 0);

/// Hands out an array's free indices in turn, for connections that are queued and so do not show yet.
class FreeIndices {
public:
    explicit FreeIndices(const MPlug& array) : m_array(array) {}
    unsigned take();

private:
    MPlug m_array;
    unsigned m_next = 0;
};

// Through the scene.

SceneNodes selectedNodes();
/// In the order of their creation.
SceneNodes allNodes();
SceneNodes allNodes(const MTypeId& type);
/// Depth first, without the root.
SceneNodes descendants(const SceneNode& root);

using NodeTest = std::function<bool(const SceneNode&)>;
using Traversal = MItDependencyGraph::Traversal;
inline constexpr Traversal depthFirst = MItDependencyGraph::kDepthFirst;
inline constexpr Traversal breadthFirst = MItDependencyGraph::kBreadthFirst;

NodeTest ofType(const MTypeId& type);

/// The first node that passes the test, which the root itself may do. At a node that passes `restartsAt`, the search
/// forgets all other branches and goes on behind it; once for each. It never looks behind one that passes `isDeadEnd`.
SceneNode findDownstream(const SceneNode& root, Traversal traversal, const NodeTest& isWanted,
                         const NodeTest& restartsAt = {}, const NodeTest& isDeadEnd = {});
SceneNode findDownstream(MPlug root, Traversal traversal, const NodeTest& isWanted);
SceneNode findUpstream(const SceneNode& root, Traversal traversal, const NodeTest& isWanted,
                       const NodeTest& restartsAt = {});

// Within the plug-in's networks.

/// A DamageEmit or a DamageObject.
bool isDamageNode(const SceneNode& node);
/// A damage node or a DebrisEmit: the nodes that make the meshes that an artist sees.
bool isMeshGenerator(const SceneNode& node);
/// The Slab or Sweep whose damaged mesh is the transform's first mesh.
SceneNode producerBehind(const SceneNode& transform, const MTypeId& producerType);
/// The first layer's shape on one of a DevudSurface's targets: deform, pressure, secondary or cracks.
SceneNode firstLayerShape(const SceneNode& devudSurface, unsigned target);
/// The Sweep that runs along a curve on surface.
SceneNode sweepAlong(const SceneNode& railTransform);
MPlug sceneTime();
