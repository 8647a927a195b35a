#pragma once

#include "graph/NodeType.h"
#include "graph/Plug.h"
#include "graph/Slot.h"

#include <cstdint>

namespace host {

enum class NodeState {
    /// Made by a modifier that has not run yet: it has its name and works, but the scene does not list it.
    Pending,
    Alive,
    /// Out of the scene, and kept only for undo or by an MObject.
    Deleted,
    /// Deleted for good: an empty shell without behaviour.
    Destroyed
};

struct Connection {
    Plug source;
    Plug destination;
};

/// A node of the dependency graph, and its place in the DAG. There is no instancing: a node is its own path.
class alignas(64) Node final : public Object {
public:
    Node(const NodeType& type, std::uint64_t serial);
    ~Node() override;

    MFn::Type apiType() const override { return m_type->apiType; }
    bool hasFn(MFn::Type type) const override { return m_type->hasFn(type); }

    const NodeType& type() const { return *m_type; }
    const std::string& name() const { return m_name; }
    NodeState state() const { return m_state; }
    bool isAlive() const { return m_state == NodeState::Alive; }
    bool isDeleted() const { return m_state >= NodeState::Deleted; }
    /// Rises in creation order.
    std::uint64_t serial() const { return m_serial; }
    /// One of the nodes that every scene is made with, which can be neither deleted nor renamed.
    bool isDefault() const { return m_isDefault; }

    Behaviour* behaviour() const { return m_behaviour.get(); }
    /// The behaviour, or null when it is no B.
    template <class B>
    B* as() const
    {
        return dynamic_cast<B*>(behaviour());
    }

    /// By long or short name, dynamic ones too; null when there is none.
    const Attribute* findAttribute(std::string_view name) const;
    bool has(const Attribute& attribute) const;
    /// The root attributes that were added to this node alone.
    std::vector<const Attribute*> dynamicAttributes() const;
    /// Throws when one of the attribute's names is taken.
    void addAttribute(const Ref<Attribute>& attribute);
    void removeAttribute(const Attribute& attribute);

    Plug plug(const Attribute& attribute) { return Plug(*this, attribute); }
    /// From "tx" or "list[0].inner[2].child"; a null plug when there is none.
    Plug findPlug(std::string_view path);
    /// The same, but throws.
    Plug plug(std::string_view path);

    /// In the order of this node's attributes and elements, then in the order of connecting.
    std::vector<Connection> incoming() const;
    std::vector<Connection> outgoing() const;

    bool isDag() const { return hasFn(MFn::kDagNode); }
    bool isShape() const { return hasFn(MFn::kShape); }
    /// The world for a top-level node; null for the world and outside the DAG.
    Node* parent() const { return m_parent; }
    const std::vector<Ref<Node>>& children() const { return m_children; }
    /// The nameless root of what lies on this shape's surface, if anything does. It is not among the children.
    Node* underworld() const { return m_underworld.get(); }

    /// The storage of a root attribute.
    Slot* findSlot(const Attribute& root) const;
    /// Where its next slot goes.
    SlotPage** slotPages() { return &m_slotPage; }
    Slot& slot(const Attribute& root);
    /// Calls the visitor for every slot that exists, children and elements too.
    template <class Visitor>
    void visitSlots(Visitor&& visitor) const
    {
        for (const Ref<Slot>& root : m_slots)
            if (root)
                root->visit(visitor);
    }
    /// The existing slots of one attribute: several when it lies within an array.
    std::vector<Slot*> slotsOf(const Attribute& attribute) const;

    /// Kept by the evaluator.
    struct Evaluation {
        /// How many computes of this node are running.
        int depth = 0;
        bool stampInUse = false;
        /// A slot or an attribute stamped with this is known to have dirtied all that is downstream of it.
        std::uint64_t stamp = 1;
        std::vector<std::uint64_t> attributeStamps;
        struct Input {
            Slot* slot = nullptr;
            /// The node of its source, which the voiding of stamps walks to without reading either slot.
            Node* sourceNode = nullptr;
        };
        /// The slots that have a source, in no order.
        std::vector<Input> inputs;
    };

    /// A connection that comes back when this deleted node does. A null node stands for this one.
    struct DormantConnection {
        struct End {
            Ref<Node> node;
            Ref<const Attribute> attribute;
            Plug::Indices indices = {};
            bool operator==(const End&) const = default;
        } source, destination;
        std::uint64_t order = 0;
    };

private:
    friend class Scene;

    /// Lets go of everything that refers to other nodes or to a plug-in's code.
    void dismantle();

    // What a frame's walks read of every node they pass comes first, on the node's first two cache lines.

    NodeState m_state = NodeState::Pending;
    const NodeType* m_type = nullptr;
    /// By attribute position; made on first use.
    std::vector<Ref<Slot>> m_slots;
    std::unique_ptr<Behaviour> m_behaviour;
    Node* m_parent = nullptr;

public:
    Evaluation evaluation;

private:
    std::vector<Ref<Node>> m_children;

public:
    std::vector<DormantConnection> dormantConnections;

private:
    std::unique_ptr<AttributeSet> m_dynamicAttributes;
    std::uint64_t m_serial = 0;
    std::string m_name;
    /// The page that new slots go to; null until the first.
    SlotPage* m_slotPage = nullptr;

    /// Holds the parent for as long as the parent does not hold this node.
    Ref<Node> m_awaitedParent;
    /// Children are sorted by this.
    std::uint64_t m_siblingOrder = 0;
    Ref<Node> m_underworld;
    bool m_isDefault = false;
};

} // namespace host
