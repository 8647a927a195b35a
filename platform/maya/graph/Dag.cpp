/*
 * Answers questions about the node hierarchy: matrices, visibility, path names, roots, shapes and
 * subtrees. The matrix and flag functions read plugs and so may evaluate; the names and ancestry
 * follow parent links. An underworld hangs below a shape but has a root of its own, and the walks
 * treat that root as a boundary where they need to.
 */
#include "graph/Dag.h"

namespace host {

namespace {

bool flagOf(Node& node, const Attribute* attribute)
{
    return node.plug(*attribute).value().flag();
}

} // namespace

MMatrix localMatrix(Node& node)
{
    return node.plug(*baseAttributes().matrix).value().matrix();
}

MMatrix worldMatrix(Node& node)
{
    // The world matrix is an array, so the read goes to the same instance that computeWorldMatrix
    // writes.
    return node.plug(*baseAttributes().worldMatrix).instance().value().matrix();
}

MMatrix parentMatrix(Node& node)
{
    Node* parent = node.parent();
    if (!parent || parent->hasFn(MFn::kWorld))
        return {};
    // Transforms alone have this attribute, so the type must be tested before the flag is read.
    if (node.hasFn(MFn::kTransform) && !flagOf(node, baseAttributes().inheritsTransform))
        return {};
    return worldMatrix(*parent);
}

bool isIntermediate(Node& node)
{
    return flagOf(node, baseAttributes().intermediateObject);
}

bool isVisible(Node& node)
{
    for (Node* level = &node; level; level = level->parent())
        if (!flagOf(*level, baseAttributes().visibility))
            return false;
    // An intermediate ancestor hides nothing; this flag counts for the node itself.
    return !isIntermediate(node);
}

std::string fullPathName(const Node& node)
{
    if (node.apiType() == MFn::kWorld)
        return "";
    const std::string above = node.parent() ? fullPathName(*node.parent()) : "";
    // For a curve below wallShape's underworld the calls return "|wall", "|wall|wallShape",
    // "|wall|wallShape->" and "|wall|wallShape->|curve1" in turn.
    return node.apiType() == MFn::kUnderWorld ? above + "->" : above + '|' + node.name();
}

std::string partialPathName(const Node& node)
{
    if (node.apiType() == MFn::kWorld)
        return "";
    if (node.apiType() == MFn::kUnderWorld && node.parent())
        return partialPathName(*node.parent()) + "->";
    const Node* parent = node.parent();
    if (!parent || !inUnderworld(*node.parent()))
        return node.name();
    // Directly below the underworld's root the arrow already separates the names. One level deeper
    // the result is like "wallShape->group1|curve1".
    return partialPathName(*parent) + (parent->apiType() == MFn::kUnderWorld ? "" : "|") + node.name();
}

std::string shapeNameFor(const std::string& transformName)
{
    // In "pCube1" the last character that is no digit is at 4, so "Shape" goes in at 5. For a name
    // of digits alone the search gives npos, which wraps to 0, and "12" becomes "Shape12".
    return std::string(transformName).insert(transformName.find_last_not_of("0123456789") + 1, "Shape");
}

Node& dagRoot(Node& node)
{
    Node* root = &node;
    while (root->parent() && !root->hasFn(MFn::kWorld))
        root = root->parent();
    return *root;
}

bool inUnderworld(Node& node)
{
    return dagRoot(node).apiType() == MFn::kUnderWorld;
}

bool isBelow(const Node& node, const Node& ancestor)
{
    const Node* level = &node;
    while (level && level != &ancestor)
        level = level->parent();
    return level != nullptr;
}

Node* shapeOf(Node& node)
{
    if (node.isShape())
        return &node;
    Node* shape = nullptr;
    // The exchange returns the candidate found before, so a second one makes the answer null
    // instead of an arbitrary choice.
    for (const Ref<Node>& child : node.children())
        if (child->isShape() && !isIntermediate(*child) && std::exchange(shape, child.get()))
            return nullptr;
    return shape;
}

std::vector<Ref<Node>> subtree(Node& root, bool withUnderworlds)
{
    std::vector<Ref<Node>> nodes;
    std::vector<Ref<Node>> waiting = {&root};
    while (!waiting.empty()) {
        nodes.push_back(std::move(waiting.back()));
        waiting.pop_back();
        const Node& node = *nodes.back();
        // The list is a stack, so children go in backwards to come out in order. An underworld is
        // pushed after them and is therefore visited before them.
        waiting.insert(waiting.end(), node.children().rbegin(), node.children().rend());
        if (withUnderworlds && node.underworld())
            waiting.emplace_back(node.underworld());
    }
    return nodes;
}

Node* nodeOf(const MDagPath& path)
{
    return objectAs<Node>(path.node());
}

MDagPath pathOf(Node& node)
{
    return MDagPath::getAPathTo(node.toMObject());
}

} // namespace host
