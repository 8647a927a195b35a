/*
 * Keeps the scene's nodes and moves them through their states: construct makes a node pending, add
 * makes it alive, remove makes it deleted but able to return, and dismantle ends it. m_existing
 * lists the nodes in all states but the last, m_nodes the living ones without the DAG's roots. A
 * DAG node knows its parent from the start, but m_awaitedParent stays set until attach puts it
 * among the parent's children. Adding and removing work on whole subtrees, so descendants come and
 * go with their node.
 */
#include "graph/Scene.h"

#include "graph/Connections.h"
#include "graph/Dag.h"
#include "graph/Dirtying.h"
#include "graph/Error.h"
#include "graph/Undo.h"

#include <algorithm>

namespace host {

namespace {

bool isDagRoot(const Node& node)
{
    return node.hasFn(MFn::kWorld);
}

void dirtyTimeDependents(Node& node)
{
    for (const Attribute* attribute : node.type().timeDependents())
        dirtyAttribute(node, *attribute);
}

/// Removes the last name from a DAG path, with the "|" or "->" before it.
std::string_view takeLastName(std::string_view& path)
{
    // Without a separator, find_last_of gives npos, and npos + 1 is 0, so a bare name is taken
    // whole.
    const std::string_view name = path.substr(path.find_last_of("|>") + 1);
    path.remove_suffix(name.size());
    // A lone "|" stays, as it tells liesAt that the path starts at the world: "|a|b" gives "b" and
    // leaves "|a", which then gives "a" and leaves "|". Both separators can go in one call:
    // "s->|c" gives "c" and leaves "s".
    if (path.size() > 1 && path.ends_with('|'))
        path.remove_suffix(1);
    if (path.ends_with("->"))
        path.remove_suffix(2);
    return name;
}

// Counts the node itself, so a leaf gives 1 and a transform with one shape gives 2. The root of an
// underworld counts as a level too.
int levelsFrom(const Node& node)
{
    int below = 0;
    for (const Ref<Node>& child : node.children())
        below = std::max(below, levelsFrom(*child));
    return 1 + std::max(below, node.underworld() ? levelsFrom(*node.underworld()) : 0);
}

/// World matrices, path names and drawing recurse through the hierarchy, so its depth must not be the stack's.
void expectRoomBelow(const Node& parent, int levels)
{
    constexpr int maxDepth = 1000;
    // Starts above the parent, which leaves the world out of the count: a new node right under the
    // world stays at 1, and one under a top-level transform comes to 2.
    for (const Node* level = parent.parent(); level; level = level->parent())
        ++levels;
    if (levels > maxDepth)
        throw Error("A hierarchy cannot be more than " + std::to_string(maxDepth) + " levels deep.");
}

/// Whether the rest of a path names the node's parents.
bool liesAt(const Node& node, std::string_view path)
{
    // Nothing more to check, so a partial path such as "a|b" matches at whatever depth it lies.
    if (path.empty())
        return true;
    const Node* parent = node.parent();
    // The root of an underworld has no name in a path: in "s->c" the name before the arrow is the
    // shape's.
    if (parent && parent->apiType() == MFn::kUnderWorld)
        parent = parent->parent();
    if (!parent)
        return false;
    if (path == "|")
        return parent->apiType() == MFn::kWorld;
    // The order matters: takeLastName shortens the path first, and liesAt then goes on with what
    // is left.
    return takeLastName(path) == parent->name() && liesAt(*parent, path);
}

/// The one refusal of every change that would take a default node away from the name that scripts and the host itself
/// look it up by. The nameless roots of what lies on a shape's surface go only with their shape.
void expectNotDefault(const Node& node, std::string_view change)
{
    if (node.isDefault() || isDagRoot(node))
        throw Error("Cannot " + std::string(change) + " the default node '" + node.name() + "'.");
}

} // namespace

Node& Scene::createNode(const NodeType& type, std::string_view name, Node* parent)
{
    const bool needsTransform = !parent && type.hasFn(MFn::kShape);
    const Ref<Node> transform = needsTransform ? createPendingNode(nodeTypes().get("transform")) : nullptr;
    const Ref<Node> node = createPendingNode(type, name, transform ? transform.get() : parent);
    // A shape made without a parent is already among the children of its pending transform, so
    // adding the transform brings in both.
    add(transform ? *transform : *node);
    return *node;
}

Node& Scene::createNode(std::string_view typeName, std::string_view name, Node* parent)
{
    return createNode(nodeTypes().get(typeName), name, parent);
}

Ref<Node> Scene::createPendingNode(const NodeType& type, std::string_view name, Node* parent)
{
    if (type.isAbstract)
        throw Error("Nodes of the type '" + type.name + "' cannot be created.");
    if (parent && !type.hasFn(MFn::kDagNode))
        throw Error("A node of the type '" + type.name + "' cannot have a parent.");
    // From here on the parent is the real one: the world in place of null, the underworld in place
    // of a shape.
    if (type.hasFn(MFn::kDagNode))
        parent = &parentFor(type, parent);

    if (parent)
        expectRoomBelow(*parent, 1);
    const Ref<Node> node = construct(type, name, parent);
    // A pending parent lists the child at once, so that adding the parent finds it. A living
    // parent's children stay unchanged until the node itself is added.
    if (parent && parent->state() == NodeState::Pending)
        attach(*node);
    if (type.makeBehaviour) {
        node->m_behaviour = type.makeBehaviour();
        // The node is still pending here, so a plug-in's postConstructor runs before its node is
        // in the scene.
        node->m_behaviour->created(*node);
    }
    return node;
}

Ref<Node> Scene::construct(const NodeType& type, std::string_view name, Node* parent)
{
    const auto node = makeRef<Node>(type, m_nextSerial++);
    m_existing.emplace_hint(m_existing.end(), node->serial(), node.get());
    if (!isDagRoot(*node))
        node->m_name = m_names.claim(name.empty() ? type.name + '#' : std::string(name), *node);
    node->m_parent = parent;
    // Marks the node as not yet among its parent's children; attach clears this and detach sets it
    // again.
    node->m_awaitedParent = parent;
    node->m_siblingOrder = node->serial();
    node->m_isDefault = m_makingDefaults;
    return node;
}

Node& Scene::parentFor(const NodeType& type, Node* wanted)
{
    Node& parent = wanted ? *wanted : world();
    if (!parent.isDag() || parent.isDeleted())
        throw Error("'" + parent.name() + "' cannot be a parent.");
    // Checked against the wanted parent, before a shape is exchanged for its underworld.
    if (type.hasFn(MFn::kShape) && (parent.isShape() || isDagRoot(parent)))
        throw Error("A shape must lie under a transform.");
    if (!parent.isShape())
        return parent;

    // The underworld is made for the first node that goes under the shape. It hangs on
    // m_underworld and not among the children, so it awaits no parent, and it takes over the
    // shape's state because it is not added by itself.
    if (!parent.m_underworld) {
        parent.m_underworld = construct(nodeTypes().get("underWorld"), {}, nullptr);
        parent.m_underworld->m_parent = &parent;
        parent.m_underworld->m_state = parent.state();
    }
    return *parent.m_underworld;
}

void Scene::add(Node& node)
{
    if (node.isAlive() || node.state() == NodeState::Destroyed)
        return;
    const Ref<Node> parent = node.parent();
    attach(node);
    // It comes in with its parent.
    if (node.isDag() && (!parent || !parent->isAlive()))
        return;

    // All nodes are made alive before the first connection resumes, so a connection within the
    // subtree finds both its ends in the scene.
    const std::vector<Ref<Node>> nodes = subtree(node);
    for (const Ref<Node>& each : nodes)
        enter(*each);
    for (const Ref<Node>& each : nodes) {
        resumeConnections(*each);
        dirtyTimeDependents(*each);
    }
    // The parents can have moved while the node was out, so its world matrix may be stale.
    if (node.isDag())
        dirtyAttribute(node, *baseAttributes().worldMatrix);
}

void Scene::enter(Node& node)
{
    const NodeState before = std::exchange(node.m_state, NodeState::Alive);
    if (isDagRoot(node))
        return;
    // A pending node still holds the name it claimed in construct, but remove released a deleted
    // node's. Another node can have taken it since, so the name is claimed anew and may change.
    if (before == NodeState::Deleted)
        node.m_name = m_names.claim(node.m_name, node);
    // The end is just a hint: a node that returns with a lower serial still lands in its sorted
    // place.
    m_nodes.emplace_hint(m_nodes.end(), node.serial(), &node);
}

void Scene::expectDeletable(const Node& node) const
{
    expectNotDefault(node, "delete");
}

void Scene::remove(Node& node)
{
    expectDeletable(node);

    const std::vector<Ref<Node>> nodes = subtree(node);
    for (const Ref<Node>& each : nodes) {
        // Lets destroy run on a node that was removed before, without releasing its name twice.
        if (each->isDeleted())
            continue;
        suspendConnections(*each);
        if (!isDagRoot(*each))
            m_names.release(each->name());
        m_nodes.erase(each->serial());
        each->m_state = NodeState::Deleted;
    }
    // Only the top node leaves its parent. The descendants stay linked to each other, so add can
    // bring the whole subtree back.
    detach(node);
}

void Scene::destroy(Node& node)
{
    // These references keep the nodes in being after remove has taken them from the scene's
    // containers.
    const std::vector<Ref<Node>> nodes = subtree(node);
    remove(node);
    // A node that deletes itself in its compute keeps its behaviour until it is let go.
    if (std::ranges::all_of(nodes, [](const Ref<Node>& each) { return each->evaluation.depth == 0; }))
        dismantle(nodes);
}

void Scene::attach(Node& node)
{
    if (!node.m_awaitedParent || node.m_awaitedParent->state() == NodeState::Destroyed)
        return;
    std::vector<Ref<Node>>& siblings = node.m_parent->m_children;
    const auto orderOf = [](const Ref<Node>& sibling) { return sibling->m_siblingOrder; };
    // The children are sorted by m_siblingOrder, so a node that returns finds its old place: with
    // order 5 it goes between siblings of order 3 and 9.
    siblings.emplace(std::ranges::lower_bound(siblings, node.m_siblingOrder, {}, orderOf), &node);
    node.m_awaitedParent = nullptr;
}

void Scene::detach(Node& node)
{
    if (!node.m_parent || node.m_awaitedParent)
        return;
    node.m_awaitedParent = node.m_parent;
    std::vector<Ref<Node>>& siblings = node.m_parent->m_children;
    const auto orderOf = [](const Ref<Node>& sibling) { return sibling->m_siblingOrder; };
    // Orders are drawn from m_nextSerial, for new and reparented nodes alike, so siblings do not
    // share one and the search ends at this very node.
    siblings.erase(std::ranges::lower_bound(siblings, node.m_siblingOrder, {}, orderOf));
}

void Scene::rename(Node& node, std::string_view name)
{
    expectNotDefault(node, "rename");
    if (name.empty())
        throw Error("The node '" + node.name() + "' cannot be given this name.");
    // A deleted node holds no claim on a name; enter claims this one if the node comes back.
    if (node.isDeleted()) {
        node.m_name = name;
        return;
    }
    // Released first, so that the node's old name does not stand in the way of the new one.
    m_names.release(node.name());
    node.m_name = m_names.claim(name, node);
}

void Scene::reparent(Node& node, Node* parent)
{
    if (!node.isDag() || isDagRoot(node))
        throw Error("The node '" + node.name() + "' cannot be given a parent.");
    // A fresh serial is higher than the order of all siblings, which makes the node the last
    // child.
    moveTo(node, {&parentFor(node.type(), parent), m_nextSerial++});
}

Scene::Place Scene::placeOf(const Node& node) const
{
    return {node.parent(), node.m_siblingOrder};
}

void Scene::moveTo(Node& node, const Place& place)
{
    // Refuses a parent that lies below the node, which would close a loop, and a living node under
    // a parent that is not alive. This and the depth are checked before anything changes.
    if (!place.parent || node.state() == NodeState::Destroyed || isBelow(*place.parent, node) ||
        (node.isAlive() && !place.parent->isAlive()))
        throw Error("The node '" + node.name() + "' cannot be put under this parent.");
    expectRoomBelow(*place.parent, levelsFrom(node));

    // The parent's list can hold the last reference to a pending or deleted node, and detach drops
    // it.
    const Ref<Node> held = &node;
    detach(node);
    node.m_parent = place.parent.get();
    node.m_awaitedParent = place.parent;
    node.m_siblingOrder = place.order;
    // If the states differ, as for a deleted node under a living parent, the node goes on waiting
    // until add attaches it.
    if (node.state() == place.parent->state())
        attach(node);
    dirtyAttribute(node, *baseAttributes().worldMatrix);
}

Node* Scene::findNode(std::string_view path) const
{
    // The last name finds the node and the rest of the path only confirms it: for "|a|b", b is
    // looked up and then tested against "|a".
    Node* node = m_names.find(takeLastName(path));
    return node && liesAt(*node, path) ? node : nullptr;
}

Plug Scene::findPlug(std::string_view path) const
{
    // The first dot ends the node's path: "a|b.list[2].child" splits into "a|b" and
    // "list[2].child".
    const std::size_t dot = path.find('.');
    Node* node = dot == std::string_view::npos ? nullptr : findNode(path.substr(0, dot));
    if (!node)
        return {};
    if (const Plug own = node->findPlug(path.substr(dot + 1)))
        return own;
    // A transform stands for its shape.
    Node* shape = shapeOf(*node);
    return shape ? shape->findPlug(path.substr(dot + 1)) : Plug();
}

Node& Scene::node(std::string_view path) const
{
    if (Node* found = findNode(path))
        return *found;
    throw Error("No object matches name: " + std::string(path));
}

Plug Scene::plug(std::string_view path) const
{
    if (const Plug found = findPlug(path))
        return found;
    throw Error("No object matches name: " + std::string(path));
}

std::vector<Ref<Node>> Scene::nodes() const
{
    std::vector<Ref<Node>> nodes;
    nodes.reserve(m_nodes.size());
    for (const auto& [serial, node] : m_nodes)
        nodes.push_back(node);
    return nodes;
}

Node* Scene::nodeAfter(std::uint64_t serial) const
{
    // Searches by number, so a caller can step on from a serial whose node has been deleted
    // meanwhile.
    const auto found = m_nodes.upper_bound(serial);
    return found == m_nodes.end() ? nullptr : found->second.get();
}

bool Scene::uses(const NodeType& type) const
{
    return std::ranges::any_of(m_nodes, [&](const auto& entry) { return &entry.second->type() == &type; });
}

Selection Scene::selection() const
{
    Selection selection = m_selection;
    // Only the copy is filtered. The stored selection keeps deleted nodes, so one that is added
    // again is selected again.
    std::erase_if(selection, [](const SelectionItem& item) { return item.node->isDeleted(); });
    return selection;
}

void Scene::select(Selection selection)
{
    m_selection = std::move(selection);
}

MTime Scene::time() const
{
    return timePlug().heldValue().time();
}

void Scene::setTime(const MTime& time)
{
    timePlug().set(time);
    // Also reaches the attributes that a type lists as time dependent without a connection from
    // the time plug.
    for (const auto& [serial, node] : m_nodes)
        dirtyTimeDependents(*node);
}

Plug Scene::timePlug() const
{
    return m_timeNode->plug(*baseAttributes().outTime);
}

void Scene::reset()
{
    undoStack().clear();
    m_selection.clear();
    // Collected before the maps are cleared, as m_nodes may hold the last reference to a node.
    const std::vector<Ref<Node>> nodes = existingNodes();
    m_nodes.clear();
    m_names.clear();
    dismantle(nodes);

    const Recording unrecorded(nullptr);
    const MakingDefaults making(*this);
    // The world is set up by hand, since a root claims no name and does not pass through add. It
    // must exist before the actions run, as parentFor falls back on it.
    m_world = construct(nodeTypes().get("world"), {}, nullptr);
    m_world->m_name = "world";
    m_world->m_state = NodeState::Alive;
    m_timeNode = &createNode("time", "time1");
    for (const auto& action : m_resetActions)
        action();
}

void Scene::onReset(std::function<void()> action)
{
    m_resetActions.push_back(std::move(action));
    // Before the first reset there is no world, so the action is only stored and that reset runs
    // it. Later ones run at once as well.
    if (m_world) {
        const MakingDefaults making(*this);
        m_resetActions.back()();
    }
}

void Scene::purge(const NodeType& type)
{
    for (const Ref<Node>& node : existingNodes())
        if (&node->type() == &type)
            destroy(*node);
}

void Scene::purge(const std::function<bool(const Data&)>& isDoomed)
{
    // Covers deleted and pending nodes too, whose values would otherwise outlast the code that
    // made them.
    for (const Ref<Node>& node : existingNodes()) {
        node->visitSlots([&](Slot& slot) {
            if (slot.value.data() && isDoomed(*slot.value.data()))
                slot.value = {};
        });
    }
}

// Newest first. The result is a copy with references, so callers can destroy nodes, which erases
// them from m_existing, while they loop over it.
std::vector<Ref<Node>> Scene::existingNodes() const
{
    std::vector<Ref<Node>> nodes;
    nodes.reserve(m_existing.size());
    for (auto each = m_existing.rbegin(); each != m_existing.rend(); ++each)
        nodes.push_back(each->second);
    return nodes;
}

void Scene::dismantle(const std::vector<Ref<Node>>& nodes)
{
    // All behaviours go first, so that none hears of the others' connections breaking.
    for (const Ref<Node>& node : nodes) {
        node->m_state = NodeState::Destroyed;
        node->m_behaviour.reset();
    }
    for (const Ref<Node>& node : nodes) {
        m_existing.erase(node->serial());
        node->dismantle();
    }
}

void Scene::forget(Node& node)
{
    m_existing.erase(node.serial());
    // After a reset the name can belong to a newer node, whose claim must stay.
    if (!node.isDeleted() && m_names.find(node.name()) == &node)
        m_names.release(node.name());
}

Scene& scene()
{
    // Never destroyed: a module's static objects may refer to nodes while the program exits.
    static Scene* instance = nullptr;
    if (!instance) {
        // Assigned before the installers run, so a call of scene() from within them gets this
        // instance and does not start over.
        instance = new Scene;
        installBaseTypes();
        installBuiltIns();
        instance->reset();
    }
    return *instance;
}

} // namespace host
