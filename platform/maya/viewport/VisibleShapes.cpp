/*
 * Walks the DAG depth first from the world and hands each visible shape to the visitor, with its
 * world matrix and the templating inherited on the way down.
 */
#include "viewport/VisibleShapes.h"

#include "graph/Dag.h"
#include "graph/Scene.h"

namespace host {
namespace {

using Visitor = std::function<void(const VisibleShape&)>;

void visitChildren(Node& parent, bool parentTemplated, const Visitor& visit)
{
    const BaseAttributes& base = baseAttributes();
    // A copy, because a compute may edit the DAG.
    for (const Ref<Node>& node : std::vector(parent.children())) {
        // Skipping a node skips all that lies below it. Life is checked first, as the copy may
        // still hold nodes deleted since.
        if (!node->isAlive() || isIntermediate(*node) || !node->plug(*base.visibility).value().flag())
            continue;
        const bool templated = parentTemplated || node->plug(*base.isTemplate).value().flag();
        if (node->isShape())
            visit({node, worldMatrix(*node), templated});
        visitChildren(*node, templated, visit);
        if (node->underworld())
            visitChildren(*node->underworld(), templated, visit);
    }
}

} // namespace

void forEachVisibleShape(const Visitor& visit)
{
    visitChildren(scene().world(), false, visit);
}

} // namespace host
