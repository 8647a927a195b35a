/*
 * Defines the Probe node type and the fixture that creates such nodes. initialize builds the
 * attributes and declares which inputs make which outputs dirty; compute records each request and
 * then runs the test's script or the default sum. GraphTest registers the Parcel data type for the
 * length of one test, and its helpers turn names into nodes and connections.
 */
#include "Probe.h"

#include <maya/MFnCompoundAttribute.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnGenericAttribute.h>
#include <maya/MFnMatrixAttribute.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MFnUnitAttribute.h>

MStatus Probe::initialize()
{
    MFnNumericAttribute numeric;
    const auto number = [&](const char* name) { return numeric.create(name, name, MFnNumericData::kDouble); };
    // Works on whatever numeric currently holds. The argument is evaluated first, so that is the
    // attribute just created. With kDelete, disconnecting an element also removes it from the
    // array.
    const auto makeList = [&](const MObject& attribute) {
        numeric.setArray(true);
        numeric.setDisconnectBehavior(MFnAttribute::kDelete);
        return attribute;
    };

    in = number("in");
    // Applies to in, the last attribute created; after the next create call it would limit another
    // one.
    numeric.setMax(100);
    out = number("out");
    second = number("second");
    plain = number("plain");
    stored = number("stored");
    numeric.setWritable(false);
    inList = makeList(number("inList"));
    outList = makeList(number("outList"));
    outVector = makeList(numeric.create("outVector", "ov", MFnNumericData::k3Double));
    // Must be read while numeric still holds outVector.
    outVectorX = numeric.child(0);

    MFnCompoundAttribute compound;
    pair = compound.create("pair", "pr");
    compound.addChild(setting = number("setting"));
    compound.addChild(result = number("result"));
    compound.setArray(true);

    clock = MFnUnitAttribute().create("clock", "ck", MFnUnitAttribute::kTime, 1);
    matrix = MFnMatrixAttribute().create("inMatrix", "im");
    parcel = MFnTypedAttribute().create("parcel", "pc", Parcel::id);
    MFnGenericAttribute generic;
    anything = generic.create("anything", "any");
    generic.addAccept(MFnData::kIntArray);

    // setting, result and the children of outVector are absent because they are added with their
    // parents.
    for (const MObject& attribute :
         {in, out, second, plain, stored, inList, outList, outVector, pair, clock, matrix, parcel, anything})
        if (!addAttribute(attribute))
            return MS::kFailure;
    for (const MObject& effect : {out, second, outList, outVectorX, result})
        attributeAffects(in, effect);
    attributeAffects(inList, out);
    attributeAffects(inList, outList);
    return attributeAffects(clock, clock);
}

MStatus Probe::compute(const MPlug& plug, MDataBlock& data)
{
    computes.push_back(host::Plug(plug).path());
    // A script replaces the default entirely. Without one, in = 4 gives out = 5, even if second
    // was the plug requested.
    if (script)
        script(plug, data);
    else
        data.outputValue(out).set(data.inputValue(in).asDouble() + 1);
    return MS::kUnknownParameter;
}

GraphTest::GraphTest()
{
    // The factory returns a bare new object, and the destructor of the fixture withdraws the
    // registration by the same id.
    host::registerPluginData("parcel", Parcel::id, []() -> void* { return new Parcel; });
}

GraphTest::~GraphTest()
{
    host::deregisterPluginData(Parcel::id);
}

// The node belongs to the scene, so the reference is valid only while the node exists. An empty
// name yields a default one such as probe1. The cast relies on the node being of type probe.
Probe& GraphTest::probe(const std::string& name)
{
    const MFnDependencyNode created(host::scene().createNode("probe", name).toMObject());
    return *static_cast<Probe*>(created.userNode());
}

void GraphTest::connect(const std::string& source, const std::string& destination)
{
    mel("connectAttr " + source + " " + destination);
}

std::string GraphTest::nameOf(const MObject& node)
{
    return MFnDependencyNode(node).name().asChar();
}
