#pragma once

#include "graph/Attribute.h"

#include <maya/MPlug.h>
#include <maya/MVector.h>

#include <array>

namespace host {

class Node;
class Slot;

/// Names an attribute of a node, with an index for each array on the way to it. Naming or probing an element does
/// not create it; setting, connecting or computing it does. Only `isNull`, `==` and `toMPlug` work on a null plug.
class Plug {
public:
    static constexpr int noIndex = -1;
    /// Outermost array first.
    using Indices = std::array<int, Attribute::maxArrayDepth>;

    Plug();
    Plug(Node& node, const Attribute& attribute, const Indices& indices = {noIndex, noIndex, noIndex, noIndex});
    explicit Plug(const MPlug& plug);
    explicit Plug(const Slot& slot);
    Plug(const Plug&);
    Plug& operator=(const Plug&);
    ~Plug();

    MPlug toMPlug() const;
    bool operator==(const Plug& other) const = default;
    bool isNull() const { return !m_attribute; }
    explicit operator bool() const { return !isNull(); }

    Node& node() const { return *m_node; }
    const Attribute& attribute() const { return *m_attribute; }
    const Indices& indices() const { return m_indices; }
    /// "node.list[2].child"
    std::string name() const;
    /// "list[2].child"
    std::string path() const;

    /// The whole array, as against one of its elements.
    bool isArray() const;
    bool isElement() const;
    bool isCompound() const { return m_attribute->isCompound() && !isArray(); }
    int logicalIndex() const;
    /// False when an array above the attribute has no index; such a plug holds nothing.
    bool isComplete() const;

    // These give a null plug when there is no such relative.
    Plug element(unsigned logicalIndex) const;
    Plug elementAt(unsigned physicalIndex) const;
    Plug array() const;
    Plug child(unsigned position) const;
    Plug child(const Attribute& child) const;
    Plug parent() const;
    /// Element 0 for a world-space array, otherwise the plug itself.
    Plug instance() const;

    unsigned elementCount() const;
    /// The existing elements, in ascending order.
    std::vector<Plug> elements() const;
    /// The element after the last existing one.
    Plug nextElement() const;
    bool exists() const { return find() != nullptr; }

    /// Of this very plug, not of its parent or children.
    Plug source() const;
    std::vector<Plug> destinations() const;
    bool isConnected() const;
    /// Whether it or a parent has a source.
    bool isDriven() const;
    /// Whether it or a parent is locked.
    bool isLocked() const;
    void setLocked(bool locked) const;

    /// Brings the plug and all within it up to date.
    void evaluate() const;
    /// Evaluates first.
    Value value() const;
    MVector vector() const;
    /// Evaluates nothing.
    Value heldValue() const;

    /// Sets as the user does and dirties all that depends on the plug. Throws for a value of the wrong type, but
    /// minds neither locks nor limits: `edit::setValue` does.
    void set(const Value& value) const;

    /// Sets as compute does: cleans the plug and causes no compute.
    void write(const Value& value) const;
    void writeVector(const MVector& vector) const;
    void clean() const;

    /// For a change of private state: dirties the plug, if it is computed, and all that depends on it.
    void dirty() const;
    bool isDirty() const;

    /// The storage behind the plug, or null when it has none yet.
    Slot* find() const;
    /// Creates the storage if need be; throws for an incomplete plug.
    Slot& slot() const;

private:
    Ref<Node> m_node;
    Ref<const Attribute> m_attribute;
    Indices m_indices = {noIndex, noIndex, noIndex, noIndex};
};

} // namespace host
