#pragma once

#include "graph/Names.h"
#include "graph/Node.h"

#include <map>
#include <utility>

namespace host {

struct SelectionItem {
    Ref<Node> node;
    /// As MEL names it after the dot, such as "cv[0:3][1]"; empty for the whole node.
    std::string component = {};

    bool operator==(const SelectionItem&) const = default;
};

using Selection = std::vector<SelectionItem>;

/// The nodes, their names and hierarchy, the selection and the time. Nothing here is undoable: see Edits.h.
/// What cannot be done throws Error.
class Scene {
public:
    /// Without a name it gets its type's and a number. A DAG node without a parent goes under the world, a shape
    /// under a new transform. Under a shape means in its underworld; under a pending parent it is pending too.
    Node& createNode(const NodeType& type, std::string_view name = {}, Node* parent = nullptr);
    Node& createNode(std::string_view typeName, std::string_view name = {}, Node* parent = nullptr);
    /// The same for a modifier, except that a shape needs a parent; `add` completes it.
    Ref<Node> createPendingNode(const NodeType& type, std::string_view name = {}, Node* parent = nullptr);

    /// Puts a pending or deleted node into the scene, with its descendants and its former connections.
    void add(Node& node);
    /// Throws for a default node, which neither `remove` nor `rename` accepts.
    void expectDeletable(const Node& node) const;
    /// Takes the node and its descendants out, without telling the "delete" condition.
    void remove(Node& node);
    /// The same, for good: their behaviours and values are freed, and `add` cannot bring them back.
    void destroy(Node& node);

    void rename(Node& node, std::string_view name);
    /// Makes it the last child, of the world if the parent is null. The local matrix stays.
    void reparent(Node& node, Node* parent);

    /// Where a node stands in the DAG, for undo.
    struct Place {
        Ref<Node> parent;
        std::uint64_t order = 0;
    };
    Place placeOf(const Node& node) const;
    void moveTo(Node& node, const Place& place);

    /// By name or DAG path; null when there is none.
    Node* findNode(std::string_view path) const;
    /// From "node.attribute[2].child"; a null plug when there is none.
    Plug findPlug(std::string_view path) const;
    /// The same two, but they throw.
    Node& node(std::string_view path) const;
    Plug plug(std::string_view path) const;

    /// In creation order, without the DAG's roots.
    std::vector<Ref<Node>> nodes() const;
    /// The first of them whose serial is higher, or null.
    Node* nodeAfter(std::uint64_t serial) const;
    std::uint64_t lastSerial() const { return m_nextSerial - 1; }
    Node& world() const { return *m_world; }
    /// Whether a node of the type is in the scene.
    bool uses(const NodeType& type) const;

    /// Deleted nodes are left out.
    Selection selection() const;
    void select(Selection selection);

    /// In the UI unit.
    MTime time() const;
    /// Dirties all that depends on time, also when the time is the same.
    void setTime(const MTime& time);
    /// `time1.outTime`
    Plug timePlug() const;

    /// Destroys all nodes and the undo history, and makes the default nodes anew. Sends no scene message.
    void reset();
    /// For default nodes and per-scene settings: the action runs for the first scene and at every reset. The nodes that
    /// it makes are default nodes.
    void onReset(std::function<void()> action);
    /// Destroys what is left of the type's deleted and pending nodes, before its code is unloaded.
    void purge(const NodeType& type);
    /// Empties every plug that holds such data, before its code is unloaded.
    void purge(const std::function<bool(const Data&)>& isDoomed);

private:
    friend class Node;

    /// While it lives, the nodes made are default nodes.
    class MakingDefaults {
    public:
        explicit MakingDefaults(Scene& scene) : m_scene(scene), m_before(std::exchange(scene.m_makingDefaults, true)) {}
        ~MakingDefaults() { m_scene.m_makingDefaults = m_before; }
        MakingDefaults(const MakingDefaults&) = delete;
        MakingDefaults& operator=(const MakingDefaults&) = delete;

    private:
        Scene& m_scene;
        bool m_before = false;
    };

    Ref<Node> construct(const NodeType& type, std::string_view name, Node* parent);
    Node& parentFor(const NodeType& type, Node* wanted);
    void enter(Node& node);
    void attach(Node& node);
    void detach(Node& node);
    void dismantle(const std::vector<Ref<Node>>& nodes);
    std::vector<Ref<Node>> existingNodes() const;
    void forget(Node& node);

    std::map<std::uint64_t, Ref<Node>> m_nodes;
    /// Pending and deleted ones too. By serial, as a node is made after all that exist, so that each one comes in
    /// at the end and never needs a look into the whole set.
    std::map<std::uint64_t, Node*> m_existing;
    std::uint64_t m_nextSerial = 1;
    Names m_names;
    Ref<Node> m_world;
    Ref<Node> m_timeNode;
    Selection m_selection;
    std::vector<std::function<void()>> m_resetActions;
    bool m_makingDefaults = false;
};

/// The one scene. The first call installs the built-in types and commands.
Scene& scene();

/// Defined in BuiltIns.cpp, above all areas of the library.
void installBuiltIns();

} // namespace host
