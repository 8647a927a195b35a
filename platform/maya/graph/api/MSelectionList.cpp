/*
 * Keeps an ordered list of node handles in m_nodes. Names and paths are reduced to a node and go
 * through the MObject overload of add, which checks the type and handles duplicates. Lookups test
 * the index against length before they read.
 */
#include "graph/Dag.h"
#include "graph/Scene.h"
#include "graph/Status.h"

#include <maya/MSelectionList.h>
#include <maya/MStringArray.h>

#include <algorithm>

using namespace host;

MStatus MSelectionList::add(const MString& name)
{
    // Merging is on, so adding the same name twice leaves one entry.
    return add(toMObject(scene().findNode(name.asChar())), true);
}

MStatus MSelectionList::add(const MObject& node, bool mergeWithExisting)
{
    if (!node.hasFn(MFn::kDependencyNode))
        return MS::kInvalidParameter;
    // A duplicate that is merged away still counts as success; without merging, the same node may
    // be listed repeatedly.
    if (!mergeWithExisting || !hasItem(node))
        m_nodes.push_back(node);
    return MS::kSuccess;
}

MStatus MSelectionList::add(const MDagPath& path, const MObject& component, bool mergeWithExisting)
{
    return component.isNull() ? add(path.node(), mergeWithExisting) : MS::kNotImplemented;
}

MStatus MSelectionList::clear()
{
    m_nodes.clear();
    return MS::kSuccess;
}

unsigned int MSelectionList::length(MStatus* status) const
{
    report(status, MS::kSuccess);
    return static_cast<unsigned>(m_nodes.size());
}

bool MSelectionList::isEmpty(MStatus* status) const
{
    return length(status) == 0;
}

bool MSelectionList::hasItem(const MObject& node, MStatus* status) const
{
    report(status, MS::kSuccess);
    return std::ranges::find(m_nodes, node) != m_nodes.end();
}

MStatus MSelectionList::getDependNode(unsigned int index, MObject& node) const
{
    if (index >= length())
        return MS::kInvalidParameter;
    node = m_nodes[index];
    return MS::kSuccess;
}

MStatus MSelectionList::getDagPath(unsigned int index, MDagPath& path, MObject& component) const
{
    // Cleared before the index is checked, so the caller's component is reset even when the call
    // fails.
    component = MObject();
    return index < length() ? MDagPath::getAPathTo(m_nodes[index], path) : MS::kInvalidParameter;
}

MStatus MSelectionList::copy(const MSelectionList& source)
{
    m_nodes = source.m_nodes;
    return MS::kSuccess;
}
