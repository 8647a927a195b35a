/*
 * Visits the scene's nodes by serial number, holding only the current one and asking the scene for
 * the next after it.
 */
#include "graph/Scene.h"
#include "graph/api/Bound.h"

#include <maya/MItDependencyNodes.h>

using namespace host;

MItDependencyNodes::MItDependencyNodes(MFn::Type filter, MStatus* status) : m_filter(filter)
{
    report(status, reset());
}

MStatus MItDependencyNodes::reset()
{
    // The limit is fixed at the start, so nodes given higher serials during the iteration are not
    // visited.
    m_lastSerial = scene().lastSerial();
    advanceFrom(0);
    return MS::kSuccess;
}

MStatus MItDependencyNodes::next()
{
    return tell<Node>(m_current, [&](Node& node) { advanceFrom(node.serial()); });
}

bool MItDependencyNodes::isDone(MStatus* status) const
{
    report(status, MS::kSuccess);
    return m_current.isNull();
}

MObject MItDependencyNodes::item(MStatus* status) const
{
    report(status, !isDone());
    return m_current;
}

// The limit is tested in the loop too, so the search for a match stops there. Past it the current
// object becomes null, which is what isDone() tests.
void MItDependencyNodes::advanceFrom(std::uint64_t serial)
{
    const Node* node = scene().nodeAfter(serial);
    while (node && node->serial() <= m_lastSerial && m_filter != MFn::kInvalid && !node->toMObject().hasFn(m_filter))
        node = scene().nodeAfter(node->serial());
    m_current = node && node->serial() <= m_lastSerial ? node->toMObject() : MObject();
}
