/*
 * Walks the dependency graph from node to node along connections, upstream or downstream. The
 * iterator itself only checks its arguments and owns a Walk, which holds the current node, the
 * nodes waiting and the serials of those already visited. A step queues the neighbours of the
 * current node, takes the next one not yet seen, and repeats while the filter hides what it finds.
 */
#include "graph/Node.h"
#include "graph/api/Bound.h"

#include <maya/MItDependencyGraph.h>

#include <algorithm>
#include <deque>
#include <unordered_set>

using namespace host;

class MItDependencyGraph::Walk {
public:
    /// With a root plug, only its connections, and those of its children and elements, lead away from the root.
    Walk(Node& root, const Plug& rootPlug, MFn::Type filter, Direction direction, Traversal traversal)
        : m_rootPlug(rootPlug), m_filter(filter), m_direction(direction), m_traversal(traversal),
          m_current(&root), m_seen{root.serial()}
    {
        // The root counts as visited but is passed over if the filter hides it, so the walk may
        // begin further on or be finished at once.
        if (isHidden())
            advance();
    }

    Node* current() const { return m_current.get(); }

    // Only a mark: the neighbours of the current node are left out when the walk next advances.
    void prune() { m_isPruned = true; }

    void advance()
    {
        do {
            // Reading the mark also clears it, so pruning affects one node only. Nodes hidden by
            // the filter are expanded as usual, and matches beyond them are still reached.
            if (!std::exchange(m_isPruned, false))
                queueNeighbours();
            takeNext();
        } while (isHidden());
    }

private:
    bool isHidden() const { return m_current && m_filter != MFn::kInvalid && !m_current->hasFn(m_filter); }

    // A slot can feed many destinations but has at most one source, so only the downstream case
    // loops.
    void queueNeighbours()
    {
        std::vector<Ref<Node>> neighbours;
        const auto collect = [&](const Slot& slot) {
            if (m_direction == kDownstream)
                for (const Slot* destination : slot.destinations())
                    neighbours.emplace_back(destination->node());
            else if (const Slot* source = slot.source())
                neighbours.emplace_back(source->node());
        };
        // The root plug is taken out on first use: it narrows the way out of the root, and later
        // nodes are left through all their slots. If the plug has no slot, nothing is queued and
        // the walk ends.
        const Plug start = std::exchange(m_rootPlug, {});
        if (!start)
            m_current->visitSlots(collect);
        else if (Slot* slot = start.find())
            slot->visit(collect);

        if (m_traversal == kBreadthFirst)
            std::ranges::copy(neighbours, std::back_inserter(m_waiting));
        else
            std::copy(neighbours.rbegin(), neighbours.rend(), std::front_inserter(m_waiting));
    }

    // Nodes are marked as seen when taken, not when queued, which matters for depth-first order.
    // If the root leads to A, B and C, and A leads to C, the visits go A, C, B; the second C in
    // the queue is dropped. The same mark ends the walk on a cycle.
    void takeNext()
    {
        m_current = nullptr;
        for (; !m_current && !m_waiting.empty(); m_waiting.pop_front())
            if (!m_waiting.front()->isDeleted() && m_seen.insert(m_waiting.front()->serial()).second)
                m_current = m_waiting.front();
    }

    Plug m_rootPlug;
    MFn::Type m_filter = MFn::kInvalid;
    Direction m_direction = kDownstream;
    Traversal m_traversal = kDepthFirst;
    Ref<Node> m_current;
    bool m_isPruned = false;
    std::deque<Ref<Node>> m_waiting;
    std::unordered_set<std::uint64_t> m_seen;
};

MItDependencyGraph::MItDependencyGraph(MObject& rootNode, MFn::Type filter, Direction direction, Traversal traversal,
                                       Level level, MStatus* status)
{
    report(status, resetTo(rootNode, filter, direction, traversal, level));
}

MItDependencyGraph::MItDependencyGraph(MPlug& rootPlug, MFn::Type filter, Direction direction, Traversal traversal,
                                       Level level, MStatus* status)
{
    report(status, resetTo(rootPlug, filter, direction, traversal, level));
}

MItDependencyGraph::~MItDependencyGraph() = default;

MStatus MItDependencyGraph::resetTo(MObject& rootNode, MFn::Type filter, Direction direction, Traversal traversal,
                                    Level level)
{
    // Dropped first, so that after a refused reset isDone() is true and no walk from an earlier
    // root goes on.
    m_walk.reset();
    if (level != kNodeLevel)
        return MS::kNotImplemented;
    return tell<Node>(rootNode,
                      [&](Node& root) { m_walk = std::make_unique<Walk>(root, Plug(), filter, direction, traversal); });
}

MStatus MItDependencyGraph::resetTo(MPlug& rootPlug, MFn::Type filter, Direction direction, Traversal traversal,
                                    Level level)
{
    m_walk.reset();
    if (level != kNodeLevel)
        return MS::kNotImplemented;
    return tell<Node>(rootPlug.node(), [&](Node& root) {
        m_walk = std::make_unique<Walk>(root, Plug(rootPlug), filter, direction, traversal);
    });
}

MStatus MItDependencyGraph::next()
{
    if (isDone())
        return MS::kFailure;
    m_walk->advance();
    return MS::kSuccess;
}

MStatus MItDependencyGraph::prune()
{
    if (isDone())
        return MS::kFailure;
    m_walk->prune();
    return MS::kSuccess;
}

bool MItDependencyGraph::isDone(MStatus* status)
{
    report(status, MS::kSuccess);
    // True before a walk was set up as well as after its last node, which lets the other methods
    // use the walk after this one test.
    return !m_walk || !m_walk->current();
}

MObject MItDependencyGraph::thisNode(MStatus* status)
{
    return report(status, !isDone()) ? m_walk->current()->toMObject() : MObject();
}
