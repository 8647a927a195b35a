/*
 * Walks the hierarchy below a root, keeping the nodes still to visit in m_waiting with the current
 * one at its front. A step replaces the front node by its children, and skipFiltered goes on
 * stepping until a node passes the filter or none is left.
 */
#include "graph/Scene.h"
#include "graph/Status.h"

#include <maya/MItDag.h>

using namespace host;

MItDag::MItDag(TraversalType type, MFn::Type filter, MStatus* status)
{
    report(status, reset(scene().world().toMObject(), type, filter));
}

MStatus MItDag::reset()
{
    // Emptied before the root is checked, so a refused root leaves the iterator done.
    m_waiting.clear();
    if (!m_root.hasFn(MFn::kDagNode))
        return MS::kInvalidParameter;
    m_waiting.push_back(m_root);
    skipFiltered();
    return MS::kSuccess;
}

MStatus MItDag::reset(const MObject& root, TraversalType type, MFn::Type filter)
{
    m_root = root;
    m_type = type;
    m_filter = filter;
    return reset();
}

MStatus MItDag::reset(const MDagPath& root, TraversalType type, MFn::Type filter)
{
    return reset(root.node(), type, filter);
}

MStatus MItDag::next()
{
    if (isDone())
        return MS::kFailure;
    step();
    skipFiltered();
    return MS::kSuccess;
}

bool MItDag::isDone(MStatus* status) const
{
    report(status, MS::kSuccess);
    return m_waiting.empty();
}

MObject MItDag::item(MStatus* status)
{
    return report(status, !isDone()) ? m_waiting.front() : MObject();
}

MStatus MItDag::getPath(MDagPath& path) const
{
    return isDone() ? MStatus(MS::kFailure) : MDagPath::getAPathTo(m_waiting.front(), path);
}

void MItDag::step()
{
    // The reference keeps the node alive while its children are read, since the next line drops
    // the queue's hold on it.
    const Ref<Node> current = objectAs<Node>(m_waiting.front());
    m_waiting.pop_front();
    const std::vector<Ref<Node>>& children = current->children();
    if (m_type == kBreadthFirst)
        for (const Ref<Node>& child : children)
            m_waiting.push_back(child->toMObject());
    else
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            m_waiting.push_front(toMObject(*child));
}

// A node that fails the filter is still expanded, so matches below it are found.
void MItDag::skipFiltered()
{
    while (!isDone() && m_filter != MFn::kInvalid && !m_waiting.front().hasFn(m_filter))
        step();
}
