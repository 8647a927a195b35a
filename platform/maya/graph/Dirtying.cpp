/*
 * Spreads dirt through the graph along connections, through the effects that a node type declares,
 * and down the hierarchy for world matrices. A change passes through slots that are already dirty
 * and is stopped by stamps: a mark equal to its node's stamp means that a change has been there
 * since something was last cleaned. A late value uses no stamps and stops at inputs and outputs
 * that were dirty already. Cleaning a slot voids the stamps of its node and those upstream, so
 * that the next change gets through again.
 */
#include "graph/Dirtying.h"

#include "graph/Dag.h"

#include <algorithm>

namespace host {

namespace {

/// Stamps the mark; false when it was stamped already.
bool stamp(Node& node, std::uint64_t& mark)
{
    node.evaluation.stampInUse = true;
    return std::exchange(mark, node.evaluation.stamp) != node.evaluation.stamp;
}

bool stamp(Node& node, const Attribute& attribute)
{
    // The marks are indexed like the attributes and grow on demand; new ones start at 0.
    std::vector<std::uint64_t>& marks = node.evaluation.attributeStamps;
    if (*attribute.index >= marks.size())
        marks.resize(*attribute.index + 1);
    return stamp(node, marks[*attribute.index]);
}

/// One pass of dirt. It keeps lists instead of recursing, as chains and hierarchies can be long.
class Spread {
public:
    enum class Cause { Change, LateValue };

    explicit Spread(Cause cause) : m_isChange(cause == Cause::Change) {}

    void arriveAt(Slot& input)
    {
        if (m_isChange && !stamp(*input.node(), input.links().stamp))
            return;
        // markDirty has to come first: the other way round, a change would skip the marking.
        if (input.markDirty() || m_isChange)
            leave(input);
    }

    /// Goes on from a slot whose value is, or will be, another.
    void leave(Slot& slot)
    {
        Node& node = *slot.node();
        if (m_isChange && node.behaviour())
            node.behaviour()->dirtied(*slot.attribute);
        reachDestinations(slot);
        // During the node's own evaluation, a change to one of its slots does not dirty its
        // outputs; a late value still does.
        if (!m_isChange || node.evaluation.depth == 0)
            dirtyEffects(node, *slot.attribute);
    }

    void reachDestinations(Slot& slot)
    {
        const auto reach = [this](const Slot& source) {
            for (Slot* destination : source.destinations())
                if (destination->attribute->kind != AttributeKind::Message)
                    m_inputs.push_back(destination);
        };
        // A connection may leave from the slot, from a part of it or from a compound around it. A
        // change to translateX thus also reaches what translate feeds, but not what translateY
        // feeds.
        slot.visit(reach);
        for (const Slot* above = slot.parent; above; above = above->parent)
            reach(*above);
    }

    void dirtyWithEffects(Node& node, const Attribute& attribute)
    {
        dirtyEffect(node, attribute);
        dirtyEffects(node, attribute);
    }

    void finish()
    {
        // Handling an entry may refill both lists, so both are tested again after each step.
        // Entries are popped before they are handled for the same reason.
        while (!m_inputs.empty() || !m_movedNodes.empty()) {
            if (!m_inputs.empty())
                arriveAt(takeLast(m_inputs));
            else
                dirtyWithEffects(takeLast(m_movedNodes), *baseAttributes().worldMatrix);
        }
    }

private:
    template <class T>
    static T& takeLast(std::vector<T*>& list)
    {
        T& last = *list.back();
        list.pop_back();
        return last;
    }

    void dirtyEffects(Node& node, const Attribute& cause)
    {
        for (const Attribute* effect : node.type().affectedBy(cause))
            dirtyEffect(node, *effect);
    }

    void dirtyEffect(Node& node, const Attribute& effect)
    {
        if (m_isChange ? !stamp(node, effect) : !followsLateValues(node, effect))
            return;

        // A change goes on even if the output has no slot yet, since the children below may have
        // world matrices that were read.
        bool goesOn = m_isChange;
        if (!effect.parent) {
            if (Slot* slot = node.findSlot(effect))
                goesOn = dirtyOutput(*slot);
        } else {
            // An effect inside a compound array can have a slot in several elements, and the cause
            // does not tell which of them is concerned.
            for (Slot* slot : node.slotsOf(effect))
                dirtyOutput(*slot);
            dirtyParents(node, effect);
        }
        // No connection leads from a parent's world matrix to its children's, so the children are
        // queued here.
        if (goesOn && &effect == baseAttributes().worldMatrix)
            for (const Ref<Node>& child : node.children())
                m_movedNodes.push_back(child.get());
    }

    bool dirtyOutput(Slot& slot)
    {
        // As in arriveAt, the slot must be marked before the kind of pass is considered.
        const bool goesOn = slot.markDirty() || m_isChange;
        if (goesOn)
            reachDestinations(slot);
        return goesOn;
    }

    /// Asking for a compound or an array must reach compute when a child is affected.
    static void dirtyParents(Node& node, const Attribute& child)
    {
        for (const Attribute* above = child.parent; above; above = above->parent) {
            for (Slot* slot : node.slotsOf(*above)) {
                slot->dirty = true;
                if (slot->isArray())
                    for (const Ref<Slot>& element : slot->members)
                        element->dirty = true;
            }
        }
    }

    static bool followsLateValues(const Node& node, const Attribute& effect)
    {
        // Where the type keeps state, a late value dirties no outputs except the two matrices.
        return !node.type().keepsState || &effect == baseAttributes().matrix || &effect == baseAttributes().worldMatrix;
    }

    bool m_isChange = true;
    std::vector<Slot*> m_inputs;
    std::vector<Node*> m_movedNodes;
};

/// True when something was dirty.
bool cleanTree(Slot& slot)
{
    bool wasDirty = std::exchange(slot.dirty, false);
    // Without this flag the members are not looked at. The loop must clean them all, so the result
    // is gathered without short-circuiting.
    if (std::exchange(slot.dirtyWithin, false))
        for (const Ref<Slot>& member : slot.members)
            wasDirty |= cleanTree(*member);
    return wasDirty;
}

} // namespace

void dirtyDependents(Slot& changed)
{
    Spread spread(Spread::Cause::Change);
    spread.leave(changed);
    spread.finish();
}

void dirtyInput(Slot& input)
{
    // A mark left from before the connection was made or restored could stop the pass at once,
    // although the input now has another source.
    input.links().stamp = 0;
    Spread spread(Spread::Cause::Change);
    spread.arriveAt(input);
    spread.finish();
}

void dirtyAttribute(Node& node, const Attribute& attribute)
{
    Spread spread(Spread::Cause::Change);
    spread.dirtyWithEffects(node, attribute);
    spread.finish();
}

void dirtyDestinations(Slot& source)
{
    // The slot's own node is left alone: neither its behaviour is told nor its outputs dirtied.
    Spread spread(Spread::Cause::Change);
    spread.reachDestinations(source);
    spread.finish();
}

void publish(Slot& written)
{
    Spread spread(Spread::Cause::LateValue);
    spread.leave(written);
    spread.finish();
}

void markClean(Slot& slot)
{
    // If nothing was dirty, the stamps still hold and the walk upstream is saved.
    if (!cleanTree(slot))
        return;
    const auto isDirty = [](const Ref<Slot>& child) { return child->dirty; };
    // A compound becomes clean with its last dirty child: once translateX and translateY are
    // clean, cleaning translateZ cleans translate too. Arrays end the climb and keep their own
    // state.
    for (Slot* above = slot.parent; above && !above->isArray(); above = above->parent)
        if (std::ranges::none_of(above->members, isDirty))
            above->dirty = false;
    voidStamps(*slot.node());
}

void voidStamps(Node& node)
{
    std::vector<Node*> waiting;
    const auto reach = [&](Node* upstream) {
        // Clearing the flag as a node is queued keeps it from being queued twice, which also ends
        // the walk in a cycle.
        if (upstream && std::exchange(upstream->evaluation.stampInUse, false))
            waiting.push_back(upstream);
    };
    reach(&node);
    while (!waiting.empty()) {
        Node& next = *waiting.back();
        waiting.pop_back();
        // One increment outdates all marks of the node, on its inputs and its attributes alike,
        // without visiting them.
        ++next.evaluation.stamp;
        // The parent counts as upstream because its movement dirties this node's world matrix.
        reach(next.parent());
        for (const Node::Evaluation::Input& input : next.evaluation.inputs)
            reach(input.sourceNode);
    }
}

} // namespace host
