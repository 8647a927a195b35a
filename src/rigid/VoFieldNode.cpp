/*
 * Serves two outputs on request: the ids of the connected bodies, and the forces on their way from
 * the field to the solver. Gathering the ids also stores their number, which `passForces` uses to
 * size a list of zero forces when nothing feeds `FieldForce`. Before the first gathering that
 * number is 0.
 */
#include "rigid/VoFieldNode.h"

#include "core/node/ArrayElements.h"
#include "core/node/AttributeTable.h"
#include "core/node/Connections.h"

#include <maya/MFnIntArrayData.h>
#include <maya/MFnVectorArrayData.h>
#include <maya/MIntArray.h>
#include <maya/MPlug.h>
#include <maya/MVectorArray.h>

MStatus VoFieldNode::initialize()
{
    AttributeTable table("VoFieldNode");
    table.time(Time, "Time", "tim").notStorable().tag("addAttribute00");
    table.integer(InRigidBodyIDs, "InRigidBodyIDs", "irid", 0).array().notReadable().tag("addAttribute0");
    table.data(OutRigidBodyIDs, "OutRigidBodyIDs", "orid", MFnData::kIntArray).notWritable().tag("addAttribute00");
    table.data(FieldPositions, "FieldPositions", "fp", MFnData::kVectorArray).notStorable();
    table.data(FieldVelocities, "FieldVelocities", "fv", MFnData::kVectorArray).notStorable();
    table.data(FieldMass, "FieldMass", "fm", MFnData::kDoubleArray).notStorable();
    table.number(FieldDeltaTime, "FieldDeltaTime", "fdt", 0).notStorable();
    // A compound is built from existing attributes, so its four children are made before it.
    table.compound(FieldData, "FieldData", "fd", {FieldPositions, FieldVelocities, FieldMass, FieldDeltaTime})
        .notStorable()
        .tag("addAttribute1");
    table.data(FieldForce, "FieldForce", "ff", MFnData::kVectorArray).notStorable().tag("addAttribute2");

    table.affects({InRigidBodyIDs}, {OutRigidBodyIDs}, nullptr);
    table.affects({FieldData, Time}, {FieldForce}, nullptr);
    // The solver writes its side without dirtying it, so it is the time that makes the field look again.
    table.affects({Time}, {FieldData}, nullptr);
    return table.status();
}

MStatus VoFieldNode::compute(const MPlug& plug, MDataBlock& block)
{
    block.inputValue(Time); // Only a clean plug passes the next change on.
    if (plug == OutRigidBodyIDs) {
        gatherBodyIds(block);
        return MS::kSuccess;
    }
    if (plug == FieldForce)
        passForces(block);
    return MS::kUnknownParameter;
}

/// A link that lacks either of its ends lists no body.
void VoFieldNode::gatherBodyIds(MDataBlock& block)
{
    const bool isLinked = hasSource(FieldData) && hasSource(FieldForce);
    MIntArray ids;
    // An element of a Maya array attribute can outlast its connection and keep its old value, so
    // only connected elements count.
    for (auto& [element, handle] : inputElements(block, InRigidBodyIDs))
        if (isLinked && isElementConnected(thisMObject(), InRigidBodyIDs, element))
            ids.append(handle.asInt());
    m_bodyCount = ids.length();
    block.outputValue(OutRigidBodyIDs).set(MFnIntArrayData().create(ids));
    block.setClean(OutRigidBodyIDs);
}

void VoFieldNode::passForces(MDataBlock& block) const
{
    // Reading the input makes Maya bring the solver's data up to date; the value itself is not
    // used here.
    block.inputValue(FieldData).setClean();
    // These zeros go out only without a source, since `copyTo` replaces them. They overwrite the
    // forces of a field that has been disconnected.
    MVectorArray forces(m_bodyCount, MVector::zero);
    if (hasSource(FieldForce))
        MFnVectorArrayData(block.inputValue(FieldForce).data()).copyTo(forces);
    // `FieldForce` is both read and written: what arrived as input goes out again under the same
    // attribute.
    block.outputValue(FieldForce).set(MFnVectorArrayData().create(forces));
    block.setClean(FieldForce);
}

bool VoFieldNode::hasSource(const MObject& attribute) const
{
    return !connectedNode(MPlug(thisMObject(), attribute)).isNull();
}
