#include "graph/Evaluation.h"

#include "graph/Dag.h"
#include "graph/Dirtying.h"
#include "graph/StackGuard.h"
#include "graph/Undo.h"

#include <maya/MDistance.h>

#include <algorithm>

namespace host {

namespace {

constexpr int blockingNodeState = 2;

std::vector<RunningCompute> computeStack;
std::uint64_t computeCount = 0;

/// The cycle guard. It also holds the slot and its node, which a compute might delete.
class UnderEvaluation {
public:
    explicit UnderEvaluation(Slot& slot) : m_node(slot.node()), m_slot(&slot), m_wasEvaluating(slot.evaluating)
    {
        slot.evaluating = true;
    }
    ~UnderEvaluation() { m_slot->evaluating = m_wasEvaluating; }

private:
    Ref<Node> m_node;
    Ref<Slot> m_slot;
    bool m_wasEvaluating = false;
};

class Computing {
public:
    explicit Computing(Node& node) : m_node(node)
    {
        ++node.evaluation.depth;
        computeStack.push_back({&node, ++computeCount});
    }

    ~Computing()
    {
        computeStack.pop_back();
        --m_node.evaluation.depth;
        // Dirt that arrived meanwhile did not pass through the node, whatever its stamps say.
        voidStamps(m_node);
    }

private:
    Node& m_node;
    Recording m_unrecorded{nullptr};
};

bool isDirty(const Slot& slot)
{
    return slot.dirty || slot.dirtyWithin;
}

bool computesOnEveryRead(const Slot& slot)
{
    return slot.attribute->root().computesOnEveryRead;
}

bool isBlocked(Node& node)
{
    Slot* state = node.findSlot(*baseAttributes().nodeState);
    if (!state)
        return false;
    evaluate(*state);
    return state->value.integer() == blockingNodeState;
}

bool isUnderEvaluation(const Slot& slot)
{
    return slot.evaluating || (slot.parent && isUnderEvaluation(*slot.parent));
}

void compute(Slot& slot)
{
    Node& node = *slot.node();
    if ((isUnderEvaluation(slot) && !computesOnEveryRead(slot)) || isBlocked(node))
        return;

    const UnderEvaluation guard(slot);
    const Computing computing(node);
    if (const auto& function = slot.attribute->root().compute)
        function(Plug(slot));
    else if (node.behaviour() && !node.isDeleted())
        node.behaviour()->compute(Plug(slot));
}

void cleanFetched(Slot& slot)
{
    slot.dirty = false;
    for (const Ref<Slot>& member : slot.members)
        if (!member->source())
            cleanFetched(*member);
}

void fetch(Slot& input)
{
    const Ref<Slot> source = input.source();
    const bool staysDirty = computesOnEveryRead(*source);
    if (input.evaluating && !staysDirty)
        return;

    const bool carriesData = input.attribute->kind != AttributeKind::Message;
    // A stale copy of data that its source is about to make anew would keep the old value alive while the new one is
    // built. Nothing reads the input meanwhile, as it is under evaluation.
    const bool dropsStale = carriesData && input.isLeaf() && isDirty(*source) && input.value.data();
    if (dropsStale)
        input.value = {};
    if (carriesData) {
        const StackGuard depth;
        const UnderEvaluation guard(input);
        evaluate(*source);
    }
    if (input.source() != source.get()) {
        // Cut loose meanwhile: it keeps the last value that its source had, as any input does.
        if (dropsStale)
            copyValues(*source, input);
        return;
    }

    if (!staysDirty)
        cleanFetched(input);
    voidStamps(*input.node());
    if (carriesData) {
        copyValues(*source, input);
        publish(input);
    }
    if (input.node()->type().affectsItself(*input.attribute))
        compute(input);
}

void evaluate(Slot& slot, bool mayCompute);

void evaluateMembers(Slot& slot, bool mayCompute)
{
    // By position and counted, because a compute may add and remove elements.
    for (std::size_t position = 0; position < slot.members.size(); ++position)
        evaluate(*slot.members[position], mayCompute);
    slot.dirtyWithin = std::ranges::any_of(slot.members, [](const Ref<Slot>& member) { return isDirty(*member); });
}

void evaluate(Slot& slot, bool mayCompute)
{
    if (!isDirty(slot) && !computesOnEveryRead(slot))
        return;
    const Ref<Node> node = slot.node();
    if (!node)
        return;
    const Ref<Slot> held = &slot;

    if (const Ref<Slot> input = slot.driven()) {
        if (slot.dirty && (mayCompute || input == held))
            fetch(*input);
        mayCompute = false;
    } else if (mayCompute && slot.computed && (slot.dirty || computesOnEveryRead(slot))) {
        compute(slot);
        mayCompute = false;
    }
    // What the compute of the whole has left dirty is not asked for one by one.
    if (slot.dirtyWithin)
        evaluateMembers(slot, mayCompute);
}

bool isLengthOrPlainNumber(const Attribute& attribute)
{
    return attribute.isNumeric() && attribute.kind != AttributeKind::Angle && attribute.kind != AttributeKind::Time;
}

/// Between an angle and a length or a plain number, a connection passes the number that the user sees, as Maya's
/// unit conversion on such a connection does: 10 cm drive an angle of 10 degrees, and 90 degrees give 90.
bool passesUiNumber(const Attribute& source, const Attribute& destination)
{
    const bool fromAngle = source.kind == AttributeKind::Angle;
    const bool toAngle = destination.kind == AttributeKind::Angle;
    return (fromAngle && isLengthOrPlainNumber(destination)) || (toAngle && isLengthOrPlainNumber(source));
}

Value convertedFor(const Slot& destination, const Slot& source)
{
    const Attribute& to = *destination.attribute;
    const Attribute& from = *source.attribute;
    if (from.givesUiDistance && to.kind == AttributeKind::Distance)
        return MDistance::uiToInternal(source.value.number());
    if (passesUiNumber(from, to))
        return to.convert(uiToInternal(to.kind, internalToUi(from.kind, source.value.number())));
    return to.convert(source.value);
}

/// An array fed as a whole holds its source's elements and no others: those that its source lost, or that it had of
/// its own before, go. An element with a connection of its own stays.
void dropElementsMissingFrom(const Slot& source, Slot& destination)
{
    std::vector<int> missing;
    for (const Ref<Slot>& element : destination.members)
        if (!source.findElement(element->logicalIndex) && !element->hasConnectionsWithin())
            missing.push_back(element->logicalIndex);
    for (const int index : missing)
        destination.removeElement(index);
}

/// What was dirty while the node was blocked handed out its old value, and must now be fetched again.
void unblock(Node& node)
{
    node.visitSlots([](Slot& slot) {
        if (slot.dirty && slot.computed)
            dirtyDestinations(slot);
    });
}

bool hasCleanDestination(const Slot& slot)
{
    return std::ranges::any_of(slot.destinations(), [](const Slot* destination) { return !destination->dirty; }) ||
           (slot.parent && hasCleanDestination(*slot.parent));
}

} // namespace

void evaluate(Slot& slot)
{
    evaluate(slot, true);
}

void copyValues(Slot& source, Slot& destination)
{
    if (destination.isLeaf()) {
        destination.value = convertedFor(destination, source);
        return;
    }
    if (destination.isArray())
        dropElementsMissingFrom(source, destination);
    for (std::size_t position = 0; position < source.members.size(); ++position) {
        Slot& from = *source.members[position];
        Slot& to = destination.isArray() ? destination.element(from.logicalIndex) : *destination.members[position];
        if (!to.source())
            copyValues(from, to);
    }
}

void writeValue(Slot& slot, const Value& value)
{
    const Value converted = slot.attribute->convert(value);
    if (!slot.dirty && slot.value == converted)
        return;
    slot.value = converted;
    markClean(slot);
    publish(slot);
}

void assignValue(Slot& slot, const Value& value)
{
    Node& node = *slot.node();
    slot.value = slot.attribute->convert(value);
    markClean(slot);
    if (node.evaluation.depth == 0 || hasCleanDestination(slot))
        dirtyDependents(slot);
    if (slot.attribute.get() == baseAttributes().nodeState && !isBlocked(node))
        unblock(node);
}

const std::vector<RunningCompute>& runningComputes()
{
    return computeStack;
}

} // namespace host
