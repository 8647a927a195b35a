/*
 * Gives a node's compute access to the slots behind its plugs. A plug or attribute is first
 * matched to the block's own node, then resolved to a slot that the returned handle refers to.
 * Input calls bring the slot up to date before they return, while output calls hand it out as it
 * is, ready to be written. The array calls wrap the same handles.
 */
#include "graph/Error.h"
#include "graph/Evaluation.h"
#include "graph/Status.h"
#include "graph/api/Handles.h"

#include <maya/MDataBlock.h>

using namespace host;

namespace {

/// Null unless the plug is one of the node's.
Plug plugOf(const MObject& node, const MPlug& plug)
{
    return plug.node() == node ? Plug(plug) : Plug();
}

Plug plugOf(const MObject& node, const MObject& attribute)
{
    // The block's node must not be null here, as it is followed unchecked.
    Node& owner = *static_cast<Node*>(Object::of(node));
    const Attribute* property = objectAs<Attribute>(attribute);
    return property && owner.has(*property) ? owner.plug(*property) : Plug();
}

MObject outputSlot(const Plug& plug, MStatus* status)
{
    // The attribute is tested again because a plug given by the caller was matched by its node
    // alone. The slot is fetched after these tests have passed.
    return report(status, plug && plug.isComplete() && plug.node().has(plug.attribute())) ? plug.slot().toMObject()
                                                                                          : MObject();
}

MObject inputSlot(const Plug& plug, MStatus* status)
{
    const MObject reference = outputSlot(plug, status);
    // A refused plug gives no slot, so the failure already reported stands.
    if (Slot* slot = liveSlot(reference))
        report(status, attempt([&] { evaluate(*slot); }));
    // Returned even when the evaluation failed; the status tells the caller.
    return reference;
}

MStatus clean(const Plug& plug)
{
    return plug ? attempt([&] { plug.clean(); }) : MS::kInvalidParameter;
}

} // namespace

MDataHandle MDataBlock::inputValue(const MPlug& plug, MStatus* status)
{
    return MDataHandle(inputSlot(plugOf(m_node, plug), status));
}

MDataHandle MDataBlock::inputValue(const MObject& attribute, MStatus* status)
{
    return MDataHandle(inputSlot(plugOf(m_node, attribute), status));
}

MDataHandle MDataBlock::outputValue(const MPlug& plug, MStatus* status)
{
    return MDataHandle(outputSlot(plugOf(m_node, plug), status));
}

MDataHandle MDataBlock::outputValue(const MObject& attribute, MStatus* status)
{
    return MDataHandle(outputSlot(plugOf(m_node, attribute), status));
}

MArrayDataHandle MDataBlock::inputArrayValue(const MPlug& plug, MStatus* status)
{
    // The array handle does its own check: it stays empty and fails the status when the slot is no
    // array.
    return MArrayDataHandle(inputValue(plug), status);
}

MArrayDataHandle MDataBlock::inputArrayValue(const MObject& attribute, MStatus* status)
{
    return MArrayDataHandle(inputValue(attribute), status);
}

MArrayDataHandle MDataBlock::outputArrayValue(const MPlug& plug, MStatus* status)
{
    return MArrayDataHandle(outputValue(plug), status);
}

MArrayDataHandle MDataBlock::outputArrayValue(const MObject& attribute, MStatus* status)
{
    return MArrayDataHandle(outputValue(attribute), status);
}

MStatus MDataBlock::setClean(const MPlug& plug)
{
    return clean(plugOf(m_node, plug));
}

MStatus MDataBlock::setClean(const MObject& attribute)
{
    return clean(plugOf(m_node, attribute));
}
