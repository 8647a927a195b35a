#pragma once

#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MStatus.h>

#include <memory>

/// Walks connections from a node or a plug. The root comes first, and each node comes once.
/// The filter hides nodes, but the walk goes on through them.
/// A walk from a plug is at the plug level unless told otherwise, as in the reference; only the node level is
/// supported, so a walk at the plug level fails to start rather than walk nodes instead.
class MItDependencyGraph {
public:
    enum Direction { kDownstream, kUpstream };
    enum Traversal { kDepthFirst, kBreadthFirst };
    enum Level { kNodeLevel, kPlugLevel };

    MItDependencyGraph(MObject& rootNode, MFn::Type filter = MFn::kInvalid, Direction direction = kDownstream,
                       Traversal traversal = kDepthFirst, Level level = kNodeLevel, MStatus* status = nullptr);
    MItDependencyGraph(MPlug& rootPlug, MFn::Type filter = MFn::kInvalid, Direction direction = kDownstream,
                       Traversal traversal = kDepthFirst, Level level = kPlugLevel, MStatus* status = nullptr);
    ~MItDependencyGraph();

    MStatus resetTo(MObject& rootNode, MFn::Type filter = MFn::kInvalid, Direction direction = kDownstream,
                    Traversal traversal = kDepthFirst, Level level = kNodeLevel);
    MStatus resetTo(MPlug& rootPlug, MFn::Type filter = MFn::kInvalid, Direction direction = kDownstream,
                    Traversal traversal = kDepthFirst, Level level = kPlugLevel);
    MStatus next();
    /// The walk does not go on behind the current node.
    MStatus prune();
    bool isDone(MStatus* status = nullptr);
    MObject thisNode(MStatus* status = nullptr);
    MObject currentItem(MStatus* status = nullptr) { return thisNode(status); }

private:
    class Walk;
    std::unique_ptr<Walk> m_walk;
};
