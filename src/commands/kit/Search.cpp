/*
 * Finds nodes and plugs by following connections, by walking the dependency graph or the DAG, or
 * by listing the scene. The searches up and down the graph end in findAlong(), which runs one
 * walk; findFrom() strings several walks together when the search has to restart at a node. The
 * network-specific searches at the end only choose a start, a direction and the tests. Array
 * helpers see connections that exist, not queued ones, which is why FreeIndices keeps a position
 * of its own.
 */
#include "commands/kit/Search.h"

#include "core/node/TypeIds.h"

#include <maya/MGlobal.h>
#include <maya/MItDag.h>
#include <maya/MItDependencyNodes.h>
#include <maya/MPlugArray.h>
#include <maya/MSelectionList.h>

#include <algorithm>

namespace {

// The wanted test comes before the dead-end test, so a node that passes both is still returned.
SceneNode findAlong(MItDependencyGraph& walk, const NodeTest& isWanted, const NodeTest& isDeadEnd = {})
{
    for (; !walk.isDone(); walk.next()) {
        if (isWanted(walk.thisNode()))
            return walk.thisNode();
        // Pruning only drops what lies behind this node; next() goes on with the other branches.
        if (isDeadEnd && isDeadEnd(walk.thisNode()))
            walk.prune();
    }
    return {};
}

// Runs walks one after another, each from the latest restart node. From A, with a restart at B,
// the starts become {A, B} and the second walk begins at B; B is now listed, so there it is only
// tested for being wanted. Each restart adds a node that was not in the list, so the number of
// walks is bounded by the number of nodes.
SceneNode findFrom(const SceneNode& root, MItDependencyGraph::Direction direction, Traversal traversal,
                   const NodeTest& isWanted, const NodeTest& restartsAt, const NodeTest& isDeadEnd)
{
    SceneNodes starts = {root};
    bool restarts = false;
    // Ends the walk for either reason and leaves in `restarts` which one it was. The flag is set
    // anew at each node, so after a hit it speaks of the node that was found. A node that passes
    // both tests restarts first and is accepted as the root of the next walk.
    const auto endsWalk = [&](const SceneNode& node) {
        restarts = restartsAt && restartsAt(node) && std::ranges::find(starts, node) == starts.end();
        return restarts || isWanted(node);
    };
    while (true) {
        MObject start = starts.back().object();
        MItDependencyGraph walk(start, MFn::kInvalid, direction, traversal, MItDependencyGraph::kNodeLevel);
        const SceneNode found = findAlong(walk, endsWalk, isDeadEnd);
        if (!found || !restarts)
            return found;
        starts.push_back(found);
    }
}

} // namespace

SceneNode sourceNode(const MPlug& plug)
{
    return sourcePlug(plug).node();
}

std::vector<MPlug> destinationPlugs(const MPlug& plug)
{
    MPlugArray found;
    // The two flags ask for the plugs that this one feeds, not for the one that feeds it.
    plug.connectedTo(found, false, true);
    std::vector<MPlug> plugs;
    for (unsigned i = 0; i < found.length(); ++i)
        plugs.push_back(found[i]);
    return plugs;
}

SceneNodes destinationNodes(const MPlug& plug)
{
    SceneNodes nodes;
    for (const MPlug& destination : destinationPlugs(plug))
        nodes.push_back(destination.node());
    return nodes;
}

SceneNode firstDestination(const MPlug& plug)
{
    const SceneNodes nodes = destinationNodes(plug);
    return nodes.empty() ? SceneNode() : nodes.front();
}

SceneNode firstDestination(const MPlug& plug, const MTypeId& type)
{
    const SceneNodes nodes = destinationNodes(plug);
    const auto found = std::ranges::find_if(nodes, ofType(type));
    return found == nodes.end() ? SceneNode() : *found;
}

std::vector<MPlug> connectedElements(const MPlug& array)
{
    std::vector<MPlug> elements;
    MPlug plug = array;
    // Physical indices run over the elements that exist, without the gaps. With elements 2 and 7
    // the loop visits physical 0 and 1, so callers must ask the returned plug for its
    // logicalIndex().
    for (unsigned i = 0, count = plug.numElements(); i < count; ++i)
        if (const MPlug element = plug.elementByPhysicalIndex(i); element.isConnected())
            elements.push_back(element);
    return elements;
}

MPlug nextFreeElement(const MPlug& array, unsigned from)
{
    // A logical index need not exist yet, so the loop can step past the last element. With 0, 1
    // and 3 connected, the search from 0 stops at 2.
    while (array.elementByLogicalIndex(from).isConnected())
        ++from;
    return array.elementByLogicalIndex(from);
}

unsigned FreeIndices::take()
{
    // Stepping past the index just given keeps it from being given twice while its connection is
    // still queued. With 0 and 2 connected, successive calls return 1, 3 and 4.
    m_next = nextFreeElement(m_array, m_next).logicalIndex();
    return m_next++;
}

SceneNodes selectedNodes()
{
    MSelectionList selection;
    MGlobal::getActiveSelectionList(selection);
    SceneNodes nodes;
    for (unsigned i = 0; i < selection.length(); ++i)
        if (MObject node; selection.getDependNode(i, node))
            nodes.push_back(node);
    return nodes;
}

SceneNodes allNodes()
{
    SceneNodes nodes;
    for (MItDependencyNodes walk; !walk.isDone(); walk.next())
        nodes.push_back(walk.item());
    return nodes;
}

SceneNodes allNodes(const MTypeId& type)
{
    SceneNodes nodes = allNodes();
    // Filtering the full list keeps its order, on which callers that take the last entry depend.
    std::erase_if(nodes, std::not_fn(ofType(type)));
    return nodes;
}

SceneNodes descendants(const SceneNode& root)
{
    SceneNodes nodes;
    MItDag walk;
    // The iterator starts on the root itself, so the first next() steps off it. If the reset
    // fails, the list stays empty.
    if (walk.reset(root.object(), MItDag::kDepthFirst))
        for (walk.next(); !walk.isDone(); walk.next())
            nodes.push_back(walk.item());
    return nodes;
}

NodeTest ofType(const MTypeId& type)
{
    // The type is captured by value, because the test outlives the reference passed in.
    return [type](const SceneNode& node) { return node.is(type); };
}

SceneNode findDownstream(const SceneNode& root, Traversal traversal, const NodeTest& isWanted,
                         const NodeTest& restartsAt, const NodeTest& isDeadEnd)
{
    return findFrom(root, MItDependencyGraph::kDownstream, traversal, isWanted, restartsAt, isDeadEnd);
}

SceneNode findDownstream(MPlug root, Traversal traversal, const NodeTest& isWanted)
{
    // Node by node behind the plug's own connections: the attributes that the plug affects inside each node do not
    // narrow the walk.
    MItDependencyGraph walk(root, MFn::kInvalid, MItDependencyGraph::kDownstream, traversal,
                            MItDependencyGraph::kNodeLevel);
    return findAlong(walk, isWanted);
}

SceneNode findUpstream(const SceneNode& root, Traversal traversal, const NodeTest& isWanted, const NodeTest& restartsAt)
{
    return findFrom(root, MItDependencyGraph::kUpstream, traversal, isWanted, restartsAt, {});
}

bool isDamageNode(const SceneNode& node)
{
    return node.is(TypeIds::damageEmit) || node.is(TypeIds::damageObject);
}

bool isMeshGenerator(const SceneNode& node)
{
    return isDamageNode(node) || node.is(TypeIds::debrisEmit);
}

SceneNode producerBehind(const SceneNode& transform, const MTypeId& producerType)
{
    // At the first damage node the search drops its other branches and goes on behind that node
    // alone, so a producer that is reached only past some other input of the mesh is not taken.
    return findUpstream(transform.firstChild(MFn::kMesh), breadthFirst, ofType(producerType), isDamageNode);
}

SceneNode firstLayerShape(const SceneNode& devudSurface, unsigned target)
{
    // Intermediate surfaces are passed over but not pruned, so a visible surface behind one is
    // still found.
    return findDownstream(devudSurface("Target", target), depthFirst,
                          [](const SceneNode& node) { return node.is(MFn::kNurbsSurface) && !node.isIntermediate(); });
}

SceneNode sweepAlong(const SceneNode& railTransform)
{
    return findDownstream(railTransform.firstChild(MFn::kNurbsCurve), breadthFirst, ofType(TypeIds::sweep));
}

MPlug sceneTime()
{
    return SceneNode::named("time1")["outTime"];
}
