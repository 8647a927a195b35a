/*
 * Applies scene edits and records for each a pair of closures, one that reverses it and one that
 * repeats it. Redo does not pass through the checks again: its closures go straight to the scene,
 * the plugs or the connection calls. Closures that need a node hold it by Ref, so a removed node
 * lives on while the record does. Larger edits are built from smaller ones, such as a forced
 * connect from a disconnect, and each part makes its own record.
 */
#include "graph/Edits.h"

#include "graph/Connections.h"
#include "graph/Dag.h"
#include "graph/Dirtying.h"
#include "graph/Messages.h"

#include <maya/MString.h>
#include <maya/MTransformationMatrix.h>

#include <algorithm>
#include <utility>

namespace host::edit {

namespace {

// Does nothing if the element is already gone, and leaves one that still has a connection within,
// so callers must disconnect first.
void discardElement(const Plug& element)
{
    Slot* slot = element.find();
    if (!slot || slot->hasConnectionsWithin())
        return;
    // Dirt has to spread before the removal, while the slot is still there to spread it from.
    dirtyDependents(*slot);
    slot->parent->removeElement(slot->logicalIndex);
}

/// A plug as it is before an edit: its values, or the element that the edit will create.
class Snapshot {
public:
    enum class Content { Existence, Values };

    Snapshot(const Plug& plug, Content content)
    {
        // Walks outward to the first level that exists, and the last assignment wins, so this ends
        // as the outermost missing element. For a[3].b[1] where a[3] is missing, b[1] is noted
        // first and then replaced by a[3], whose removal takes b[1] with it.
        for (Plug level = plug; level && !level.exists(); level = level.isElement() ? level.array() : level.parent())
            if (level.isElement())
                m_newElement = level;
        if (m_newElement || content == Content::Existence)
            return;
        plug.slot().visit([&](const Slot& slot) {
            if (slot.isLeaf() && slot.attribute->kind != AttributeKind::Message)
                m_values.push_back({Plug(slot), slot.value, slot.dirty && slot.computed});
        });
    }

    // Either discards the new element or puts values back, never both, since the constructor takes
    // no values once it has found a missing element. A driven leaf is dirtied as an input, so that
    // it fetches from its source again; another is dirtied only if it was a dirty computed one.
    void restore() const
    {
        if (m_newElement)
            discardElement(m_newElement);
        for (const auto& [plug, value, wasDirty] : m_values) {
            plug.set(value);
            if (plug.isDriven())
                dirtyInput(*plug.slot().driven());
            else if (wasDirty)
                plug.dirty();
        }
    }

private:
    struct Leaf {
        Plug plug;
        Value value;
        bool wasDirty = false;
    };

    Plug m_newElement;
    std::vector<Leaf> m_values;
};

void recordAddition(Node& node)
{
    record([node = Ref(&node)] { scene().remove(*node); }, [node = Ref(&node)] { scene().add(*node); });
}

// Callbacks hear true and at once false. Deleting and its redo announce this; undo does not.
void announceDeletion()
{
    sendCondition("delete", true);
    sendCondition("delete", false);
}

void checkLimits(const Plug& plug, const Value& value)
{
    const Attribute& attribute = plug.attribute();
    // Limits on a time are compared in film frames, 24 to the second, so a time of 2 seconds
    // counts as 48.
    const double number = attribute.kind == AttributeKind::Time ? value.time().as(MTime::kFilm) : value.number();
    const auto refuse = [&](const char* side, double limit) {
        throw Error("Cannot set the attribute '" + plug.name() + "' " + side + (MString() + limit).asChar() + '.');
    };
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too.
    if (attribute.minimum && !(number >= *attribute.minimum))
        refuse("below its min value of ", *attribute.minimum);
    if (attribute.maximum && !(number <= *attribute.maximum))
        refuse("past its max value of ", *attribute.maximum);
}

/// A keyed value may be set; it holds until the curve is next dirtied.
bool isFree(const Plug& plug)
{
    const Plug source = plug.source();
    return !plug.isLocked() && (!plug.isDriven() || (source && source.node().hasFn(MFn::kAnimCurve)));
}

void checkSettable(const Plug& plug, const Value& value)
{
    if (plug.isArray() || !plug.isComplete())
        throw Error("The attribute '" + plug.name() + "' needs an array index.");
    if (!plug.attribute().writable)
        throw Error("The attribute '" + plug.name() + "' is not writable.");
    if (!isFree(plug))
        throw Error("The attribute '" + plug.name() + "' is locked or connected and cannot be modified.");
    if (!plug.attribute().accepts(value))
        throw Error("The attribute '" + plug.name() + "' does not take a value of this type.");
    checkLimits(plug, value);
}

// Skips a locked or driven axis and sets the others, where setChildren would refuse all three.
void setFreeChannels(const Plug& plug, const MVector& vector)
{
    for (unsigned axis = 0; axis < 3; ++axis)
        if (isFree(plug.child(axis)))
            setValue(plug.child(axis), vector[axis]);
}

} // namespace

Node& createNode(std::string_view typeName, std::string_view name, Node* parent)
{
    Node& node = scene().createNode(typeName, name, parent);
    // A shape made without a parent still ends up under one. Recording that parent instead of the
    // shape lets undo take out both.
    recordAddition(!parent && node.isShape() ? *node.parent() : node);
    return node;
}

void addNode(Node& node)
{
    if (node.isDeleted() || (node.parent() && node.parent()->isDeleted()))
        throw Error("The node '" + node.name() + "' or its parent is deleted.");
    scene().add(node);
    recordAddition(node);
}

void deleteNodes(const std::vector<Ref<Node>>& nodes)
{
    // All are checked first, so that a refused one leaves the others too.
    for (const Ref<Node>& node : nodes)
        scene().expectDeletable(*node);

    std::vector<Ref<Node>> removed;
    for (const Ref<Node>& node : nodes) {
        // An earlier entry may have taken this one along: with a group and then its child in the
        // list, the child is already deleted here.
        if (node->isDeleted())
            continue;
        removed.push_back(node);
        // Only a removed node can be added back, so destroying is left to the case where no undo
        // is being recorded.
        isRecording() ? scene().remove(*node) : scene().destroy(*node);
    }
    if (removed.empty())
        return;

    // Added back in reverse, so a parent returns before its child: if the child was removed first
    // and the group second, the group comes back first.
    record([removed] { std::for_each(removed.rbegin(), removed.rend(), [](auto& node) { scene().add(*node); }); },
           [removed] {
               for (const Ref<Node>& node : removed)
                   scene().remove(*node);
               announceDeletion();
           });
    announceDeletion();
}

void rename(Node& node, std::string_view name)
{
    const std::string before = node.name();
    scene().rename(node, name);
    // The new name is read back from the node, not taken from the argument, so redo repeats the
    // name that the scene really gave.
    record([node = Ref(&node), before] { scene().rename(*node, before); },
           [node = Ref(&node), after = node.name()] { scene().rename(*node, after); });
}

void reparent(Node& node, Node* parent)
{
    const Scene::Place before = scene().placeOf(node);
    scene().reparent(node, parent);
    record([node = Ref(&node), before] { scene().moveTo(*node, before); },
           [node = Ref(&node), after = scene().placeOf(node)] { scene().moveTo(*node, after); });
}

void setLocalMatrix(Node& transform, const MMatrix& matrix)
{
    if (!transform.hasFn(MFn::kTransform))
        throw Error("The node '" + transform.name() + "' is no transform.");
    const BaseAttributes& base = baseAttributes();
    const MTransformationMatrix parts(matrix);
    double scale[3];
    double shear[3];
    parts.getScale(scale, MSpace::kTransform);
    parts.getShear(shear, MSpace::kTransform);
    // One orientation has many Euler triples; the one nearest to the present rotate avoids jumps.
    // If rotate is 370 degrees about x and the matrix yields 10, the result stays 370.
    const MEulerRotation rotation = parts.eulerRotation().closestSolution(transform.plug(*base.rotate).vector());
    const MVector pivot = transform.plug(*base.rotatePivot).vector();

    setFreeChannels(transform.plug(*base.scale), scale);
    setFreeChannels(transform.plug(*base.shear), shear);
    setFreeChannels(transform.plug(*base.rotate), rotation.asVector());
    // Turning about the pivot already moves the origin by pivot - pivot * matrix, so that much
    // comes off; an MVector ignores the matrix's translation. With the pivot at (1, 0, 0), a half
    // turn about z and a translation of (5, 0, 0), the shift is (2, 0, 0) and translate becomes
    // (3, 0, 0).
    setFreeChannels(transform.plug(*base.translate), parts.translation(MSpace::kTransform) - (pivot - pivot * matrix));
}

void connect(const Plug& source, const Plug& destination, bool force)
{
    checkConnection(source, destination);
    const Connection connection{source.instance(), destination};
    // Only after the check, so that a refused connection leaves the present source in place.
    if (const Plug present = destination.source(); force && present)
        edit::disconnect(present, destination);
    if (!isRecording())
        return host::connect(source, destination);

    // Both snapshots must precede the connection, which may create elements at either end. Only
    // the destination's values are overwritten, so the source needs no more than its existence
    // noted.
    Snapshot sourceBefore(connection.source, Snapshot::Content::Existence);
    Snapshot destinationBefore(destination, Snapshot::Content::Values);
    host::connect(source, destination);
    // Moved in: a copy of the values held would cost as much as taking them.
    record(
        [connection, sourceBefore = std::move(sourceBefore), destinationBefore = std::move(destinationBefore)] {
            // The connection goes first, because discardElement leaves a connected element
            // standing.
            dropConnection(connection);
            destinationBefore.restore();
            sourceBefore.restore();
        },
        [connection, order = destination.slot().connectionOrder()] { restoreConnection(connection, order); });
}

void disconnect(const Plug& source, const Plug& destination)
{
    const Connection connection{source.instance(), destination};
    // Read before the disconnection, while the slot still has its connection; 0 stands in when the
    // destination has no slot.
    const std::uint64_t order = destination.exists() ? destination.slot().connectionOrder() : 0;
    host::disconnect(source, destination);
    record([=] { restoreConnection(connection, order); }, [=] { dropConnection(connection); });
}

void setValue(const Plug& plug, const Value& value)
{
    checkSettable(plug, value);
    if (isRecording()) {
        // Converted now, so that a time stays the same whatever the unit is at redo.
        record([before = Snapshot(plug, Snapshot::Content::Values)] { before.restore(); },
               [plug, after = plug.attribute().convert(value)] { plug.set(after); });
    }
    // Set last, since the snapshot above has to see the old value, or that the element is missing.
    plug.set(value);
}

void setChildren(const Plug& plug, const std::vector<Value>& values)
{
    if (!plug.isCompound() || plug.attribute().children.size() != values.size())
        throw Error("The attribute '" + plug.name() + "' does not take " + std::to_string(values.size()) + " values.");
    // A separate pass, so that a third child out of range is refused before the first two have
    // changed.
    for (unsigned position = 0; position < values.size(); ++position)
        checkSettable(plug.child(position), values[position]);
    for (unsigned position = 0; position < values.size(); ++position)
        setValue(plug.child(position), values[position]);
}

void setVector(const Plug& plug, const MVector& vector)
{
    setChildren(plug, {vector.x, vector.y, vector.z});
}

void setLocked(const Plug& plug, bool locked)
{
    // Undo returns to this state and not simply to the opposite, so undoing a lock on a locked
    // plug leaves it locked.
    const bool before = plug.slot().locked;
    plug.setLocked(locked);
    record([=] { plug.setLocked(before); }, [=] { plug.setLocked(locked); });
}

void removeElement(const Plug& element, bool breakConnections)
{
    if (!element.isElement() || !element.exists())
        throw Error("There is no element '" + element.name() + "'.");
    if (element.slot().hasConnectionsWithin() && !breakConnections)
        throw Error("The element '" + element.name() + "' is connected.");

    const Snapshot before(element, Snapshot::Content::Values);
    // Gathered first, because disconnecting alters the very lists that the visit walks. A
    // connection between two slots of this element is gathered twice, once from each end; the
    // source check below skips the second, as the destination has lost its source by then.
    std::vector<Connection> connections;
    element.slot().visit([&](const Slot& slot) {
        if (Slot* source = slot.source())
            connections.push_back({Plug(*source), Plug(slot)});
        for (const Slot* destination : slot.destinations())
            connections.push_back({Plug(slot), Plug(*destination)});
    });
    for (const auto& [source, destination] : connections)
        if (destination.source() == source)
            edit::disconnect(source, destination);
    discardElement(element);
    record([before] { before.restore(); }, [element] { discardElement(element); });
}

void addAttribute(Node& node, const Ref<Attribute>& attribute)
{
    node.addAttribute(attribute);
    record([node = Ref(&node), attribute] { node->removeAttribute(*attribute); },
           [node = Ref(&node), attribute] { node->addAttribute(attribute); });
}

void select(Selection selection)
{
    // The closure copies the selection here, before the move below gives it away.
    if (isRecording())
        record([before = scene().selection()] { scene().select(before); }, [selection] { scene().select(selection); });
    scene().select(std::move(selection));
}

} // namespace host::edit
