/*
 * Exercises data handles, array builders, plugs, connections, plug-in data and attribute setup on
 * probe nodes. Many checks sit inside a probe's script, which runs only when a get pulls an
 * output; the checks after that get look at what the script left behind. Lifetime is the recurring
 * theme: handles, plugs, arrays and data objects are used after their node, attribute or first
 * holder has gone.
 */
#include "Probe.h"

#include <maya/MFnArrayAttrsData.h>
#include <maya/MFnCompoundAttribute.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnPluginData.h>
#include <maya/MFnVectorArrayData.h>

#include <functional>
#include <optional>
#include <set>

namespace {

using DataTest = GraphTest;

TEST_F(DataTest, HandlesWalkSparseArraysInOrderWhileTheyGrow)
{
    Probe& a = probe("a");
    mel("setAttr a.inList[9] 90; setAttr a.inList[4] 40");
    a.script = [](const MPlug&, MDataBlock& data) {
        MArrayDataHandle list = data.inputArrayValue(Probe::inList);
        // Elements come in the order of their indices, not of their creation, so the first is 4.
        // The handle is taken before the array grows and still has to read 40 afterwards.
        const MDataHandle four = list.inputValue();
        MArrayDataBuilder builder = list.builder();
        for (unsigned index = 0; index < 4; ++index)
            builder.addElement(index).set(1.0);
        EXPECT_EQ(four.asShort(), 40);
        EXPECT_EQ(four.asLong(), 40);
        // Adding an index that exists returns the existing element with its value.
        EXPECT_EQ(builder.addElement(9).asDouble(), 90);
        EXPECT_TRUE(list.set(builder));
        EXPECT_FALSE(list.jumpToElement(5));
        // A failed jump leaves the position at element 4, although four new elements now come
        // before it.
        EXPECT_EQ(list.elementIndex(), 4u);
        EXPECT_TRUE(list.next());
        EXPECT_FALSE(list.next());
        // Moving past the end fails and stays on the last element.
        EXPECT_EQ(list.elementIndex(), 9u);
    };
    get("a.out");
    // Elements 0 to 3 from the builder, plus 4 and 9.
    EXPECT_EQ(plug("a.inList").numElements(), 6u);
}

TEST_F(DataTest, TheArrayKeepsWhatABuilderAddedOnlyOnceItIsSetBack)
{
    Probe& a = probe("a");
    mel("setAttr a.inList[2] 20");
    a.script = [](const MPlug&, MDataBlock& data) {
        MArrayDataHandle list = data.outputArrayValue(Probe::inList);
        {
            MArrayDataBuilder forgotten = list.builder();
            forgotten.addElement(5).set(50.0);
            // Element 2 is already in the array, so this write reaches it directly and outlasts
            // the builder. The new element 5 is dropped with it.
            forgotten.addElement(2).set(21.0);
        }
        MArrayDataHandle other = data.outputArrayValue(Probe::outVector);
        MArrayDataBuilder kept = list.builder();
        kept.addElement(7).set(70.0);
        EXPECT_EQ(kept.addElement(7).asDouble(), 70);
        EXPECT_EQ(list.elementCount(), 1u) << "shown before it is set back";
        EXPECT_FALSE(list.jumpToElement(7));
        // A builder can only be set into the array it came from.
        EXPECT_FALSE(other.set(kept));
        EXPECT_TRUE(list.set(kept));
        EXPECT_EQ(list.elementCount(), 2u);
        ASSERT_TRUE(list.jumpToElement(7));
        EXPECT_EQ(list.outputValue().asDouble(), 70);
        // Comes after the set, so element 8 never reaches the array and the count below stays at
        // 2.
        kept.addElement(8).set(80.0);
    };
    get("a.out");
    EXPECT_EQ(plug("a.inList").numElements(), 2u);
    EXPECT_EQ(get("a.inList[2]"), 21);
    EXPECT_EQ(get("a.inList[7]"), 70);
}

TEST_F(DataTest, TriplesReadAsVectorsAndAsPlainArrays)
{
    Probe& a = probe("a");
    mel("setAttr a.outVector[3] 1 2.5 -3");
    a.script = [](const MPlug&, MDataBlock& data) {
        MArrayDataHandle list = data.outputArrayValue(Probe::outVector);
        ASSERT_TRUE(list.jumpToElement(3));
        const MDataHandle triple = list.outputValue();
        const double3& doubles = triple.asDouble3();
        const float3& floats = triple.asFloat3();
        // Vectors are compared because plain arrays would compare by address. The values are exact
        // in float as well as in double.
        EXPECT_EQ(std::vector<double>(doubles, doubles + 3), (std::vector<double>{1, 2.5, -3}));
        EXPECT_EQ(std::vector<float>(floats, floats + 3), (std::vector<float>{1, 2.5f, -3}));
        EXPECT_EQ(triple.asVector().y, 2.5);
    };
    get("a.out");
}

TEST_F(DataTest, ValuesReturnedByReferenceAreCopiedApartForEachValue)
{
    Probe& a = probe("a");
    mel("setAttr a.in 10; setAttr a.plain 20");
    a.script = [](const MPlug&, MDataBlock& data) {
        const MDataHandle in = data.inputValue(Probe::in);
        // These references are bound to converted values. If the conversions shared one buffer,
        // the second read would overwrite the first and the sum would be 40.
        const short& ten = in.asShort();
        const short& twenty = data.inputValue(Probe::plain).asShort();
        const bool& on = in.asBool();
        EXPECT_EQ(ten + twenty, 30);
        EXPECT_TRUE(on);
    };
    get("a.out");
}

TEST_F(DataTest, ConnectingCreatesElementsAndProbingDoesNot)
{
    probe("a");
    probe("b");
    const MPlug list = plug("b.inList");
    // Naming an element that does not exist gives a usable plug, but the array stays empty.
    EXPECT_FALSE(list.elementByLogicalIndex(3).isConnected());
    EXPECT_EQ(list.numElements(), 0u);

    mel("connectAttr a.outList[6] b.inList[2]; connectAttr a.outList[6] b.inList[8]; setAttr b.inList[20] 1");
    EXPECT_EQ(plug("a.outList").elementByPhysicalIndex(0).logicalIndex(), 6u);
    // Element 20 only holds a value, so it counts as an element but not as a connected one.
    EXPECT_EQ(list.numConnectedElements(), 2u);
    EXPECT_EQ(list.connectionByPhysicalIndex(0).logicalIndex(), 2u);
    EXPECT_EQ(list.connectionByPhysicalIndex(1).logicalIndex(), 8u);
    // Asking past the last connection gives a null plug, not an error.
    EXPECT_TRUE(list.connectionByPhysicalIndex(2).isNull());

    mel("disconnectAttr a.outList[6] b.inList[2]");
    // Disconnecting removes element 2, which leaves 8 and 20. The source element stays as long as
    // it still feeds element 8.
    EXPECT_EQ(list.numElements(), 2u);
    EXPECT_EQ(plug("a.outList").numElements(), 1u);
    mel("disconnectAttr a.outList[6] b.inList[8]");
    EXPECT_EQ(plug("a.outList").numElements(), 0u);
}

TEST_F(DataTest, BadConnectionsAndValuesAreRefusedAndChangeNothing)
{
    probe("a");
    probe("b");
    mel("createNode transform -n t; connectAttr a.out b.plain; setAttr -l true t.translate");
    // The setup makes some of these fail: b.plain is already driven and t.translate is locked,
    // which also covers its children. The others mix incompatible types, join a whole array to a
    // single value, connect a plug to itself, or use a value out of range.
    for (const char* script :
         {"connectAttr a.parcel b.in", "connectAttr a.parcel b.anything", "connectAttr a.pair[0] t.rotate",
          "connectAttr a.outList b.in", "connectAttr a.result b.in", "connectAttr a.out b.stored",
          "connectAttr a.second b.plain", "connectAttr a.out t.tx", "connectAttr a.in a.in",
          "disconnectAttr a.out b.in", "setAttr a.in 101", "setAttr b.plain 1", "setAttr t.ty 1", "setAttr a.in[0] 1"})
        EXPECT_THROW(mel(script), std::exception) << script;
    EXPECT_EQ(get("a.in"), 0);
    EXPECT_EQ(sourceOf("b.plain"), "a.out");
    // The refused connection from a.pair[0] must not leave that element behind.
    EXPECT_EQ(plug("a.pair").numElements(), 0u);

    mel("setAttr t.sx 500; connectAttr t.sx a.in");
    // The limit that refuses 101 in setAttr does not apply to a value arriving through a
    // connection.
    EXPECT_EQ(get("a.in"), 500);
    // A connected child does not make its parent count as connected.
    EXPECT_FALSE(plug("t.scale").isConnected());
}

TEST_F(DataTest, PluginDataIsAdoptedSharedAndFreedWithItsLastHolder)
{
    probe("a");
    probe("b");
    connect("a.parcel", "b.parcel");
    EXPECT_EQ(MFnPluginData(plug("b.parcel").asMObject()).data(), nullptr);

    // The plug takes ownership once setValue succeeds, so nothing here deletes it.
    auto* parcel = new Parcel;
    for (const int content : {1, 2}) {
        parcel->content = content;
        // The second round sets the pointer that the plug already holds. It must not be freed as
        // the old value while it is taken in as the new one.
        ASSERT_TRUE(plug("a.parcel").setValue(parcel));
        EXPECT_EQ(pluginData<Parcel>("b.parcel"), parcel);
        EXPECT_EQ(Parcel::alive, 1);
    }
    // Lives on the stack, so a refused setValue must not take ownership of it.
    Parcel refused;
    EXPECT_FALSE(plug("a.anything").setValue(&refused));

    MFnPluginData other;
    other.create(Parcel::id);
    plug("a.parcel").setValue(other.data());
    EXPECT_EQ(pluginData<Parcel>("b.parcel"), other.data());
    // These are the refused parcel and the one made by the function set. The first was freed when
    // its last holder let go.
    EXPECT_EQ(Parcel::alive, 2);
}

TEST_F(DataTest, AHandleIsHarmlessAfterItsNodeIsGone)
{
    MDataHandle kept;
    // An element that a builder made and never handed over is not among its array's elements.
    std::optional<MArrayDataBuilder> builder;
    MDataHandle pending;
    probe("a").script = [&](const MPlug& plug, MDataBlock& data) {
        kept = data.outputValue(plug);
        MArrayDataHandle list = data.outputArrayValue(Probe::outVector);
        builder.emplace(list.builder());
        pending = builder->addElement(3);
    };
    get("a.out");
    mel("file -f -new");
    EXPECT_EQ(Probe::alive, 0);
    // The references make the loop work on the handles themselves, since a braced list would hold
    // constant copies. Writes do nothing now and reads give zero.
    for (MDataHandle& handle : {std::ref(kept), std::ref(pending)}) {
        handle.set(1.0);
        handle.set(1.0, 2.0, 3.0);
        handle.setClean();
        EXPECT_EQ(handle.asDouble(), 0);
        EXPECT_EQ(handle.asDouble3()[1], 0);
        EXPECT_EQ(handle.child(Probe::in).asVector().x, 0);
    }
    // The builder outlives its array too, and the handle it returns has no numeric data behind it.
    EXPECT_FALSE(builder->addElement(4).isNumeric());
}

TEST_F(DataTest, APlugKeptPastTheUndoOfItsAttributeFailsUntilTheAttributeComesBack)
{
    probe("a");
    probe("b");
    mel("addAttr -ln extra -at double a; setAttr a.extra 4; connectAttr a.extra b.in");
    MPlug kept = plug("a.extra");
    // Takes back the connection, the value and the attribute, in that order.
    mel("undo; undo; undo");
    double value = -1;
    MStatus status;
    EXPECT_FALSE(kept.getValue(value));
    EXPECT_FALSE(kept.setValue(2.0));
    // False alone could mean unconnected, so the status has to tell the failure apart.
    EXPECT_FALSE(kept.isConnected(&status));
    EXPECT_FALSE(status);
    EXPECT_EQ(kept.name(), "");

    mel("redo; redo; redo");
    EXPECT_EQ(kept.asDouble(), 4);
    EXPECT_EQ(get("b.in"), 4);

    // Another attribute of that name is not the one the plug names.
    mel("undo; undo; undo; addAttr -ln extra -at double a; setAttr a.extra 6");
    // The plug holds on to the attribute itself and not to its name, so the new attribute keeps
    // its 6.
    EXPECT_FALSE(kept.getValue(value));
    EXPECT_FALSE(kept.setValue(2.0));
    EXPECT_EQ(get("a.extra"), 6);
}

TEST_F(DataTest, NodesOfFewSlotsShareAPageAndEachSlotKnowsItsNode)
{
    const auto slotOf = [&](const std::string& name) { return host::Plug(plug(name)).find(); };
    // Dropping the low 12 bits gives the number of the 4096-byte page that holds the slot.
    const auto pageOf = [](const host::Slot* slot) { return reinterpret_cast<std::uintptr_t>(slot) >> 12; };
    std::set<std::uintptr_t> pages;
    for (int round = 0; round < 2; ++round) {
        for (int index = 0; index < 30; ++index) {
            const std::string name = "small" + std::to_string(index);
            probe(name);
            set(name + ".in", index);
            const host::Slot* slot = slotOf(name + ".in");
            ASSERT_TRUE(slot);
            // A slot has to lead back to its own node even when its page is shared with other
            // nodes.
            EXPECT_EQ(slot->node(), &host::Plug(plug(name + ".in")).node());
            pages.insert(pageOf(slot));
        }
        // Nodes made where others were get cells of their own.
        if (round == 0)
            mel("file -f -new");
    }
    EXPECT_LE(pages.size(), 6u) << "sixty nodes of a slot each";

    probe("large");
    for (int index = 0; index < 200; ++index)
        set("large.inList[" + std::to_string(index) + "]", index);
    // Covers a node with many slots, from the array itself to an element far inside, and a small
    // node left from the second round.
    for (const std::string name : {"large.inList", "large.inList[0]", "large.inList[150]", "small3.in"})
        EXPECT_EQ(slotOf(name)->node(), &host::Plug(plug(name)).node()) << name;
    EXPECT_EQ(get("large.inList[150]"), 150);
    EXPECT_EQ(get("small29.in"), 29);
}

TEST_F(DataTest, ArraysAliasTheirDataAndKeepItAlive)
{
    MFnVectorArrayData vectors;
    vectors.create();
    // The returned array shares its storage with the data object, so an append through it shows up
    // there.
    MVectorArray alias = vectors.array();
    alias.append(MVector(1, 2, 3));
    EXPECT_EQ(vectors[0].z, 3);

    MStatus status;
    EXPECT_FALSE(vectors.setObject(MObject()));
    // The failed setObject leaves the function set without data, while the alias keeps the old
    // vectors alive.
    EXPECT_EQ(vectors.length(&status), 0u);
    EXPECT_FALSE(status);
    EXPECT_EQ(alias[0].y, 2);

    MFnArrayAttrsData arrays;
    arrays.create();
    arrays.doubleArray("mass").append(4);
    EXPECT_EQ(arrays.doubleArray("mass")[0], 4);
    // The name already belongs to an array of doubles, so asking for vectors under it fails.
    arrays.vectorArray("mass", &status);
    EXPECT_FALSE(status);
}

// Adds the position child before its compound exists, and the value child between the compound's
// creation and its own adding. Both orders have to lead to one set of attributes.
struct Ramp : MPxNode {
    static MStatus initialize()
    {
        MFnNumericAttribute numeric;
        const MObject position = numeric.create("position", "p", MFnNumericData::kFloat, 0.1);
        EXPECT_TRUE(addAttribute(position));
        const MObject value = numeric.create("value", "v", MFnNumericData::kLong, 7);

        MFnCompoundAttribute compound;
        const MObject key = compound.create("key", "k");
        compound.setArray(true);
        compound.addChild(value);
        compound.addChild(position);
        EXPECT_TRUE(addAttribute(value));
        EXPECT_TRUE(addAttribute(key));
        // The long name is new, but the short name "p" already belongs to position.
        EXPECT_FALSE(addAttribute(numeric.create("other", "p", MFnNumericData::kFloat)));
        return MS::kSuccess;
    }
};

TEST_F(DataTest, ChildrenMayBeAddedBeforeTheirCompound)
{
    const support::TestNodeType<Ramp> type("ramp of keys", 0x7f02);
    const MFnDependencyNode ramp(host::scene().createNode("ramp of keys", "r").toMObject());
    // Three are Ramp's own, each counted once although the children were added both to the
    // compound and by themselves. The refused attribute is not counted.
    EXPECT_EQ(ramp.attributeCount(), 2u + 3u);
    // The value is stored as a float, so it reads back as 0.1f and not as the double 0.1.
    EXPECT_EQ(plug("r.key[2].position").asDouble(), 0.1f);
    EXPECT_EQ(get("r.k[2].v"), 7);
}

TEST_F(DataTest, TimesArriveInTheUiUnitWithWholeFramesExact)
{
    probe("a");
    mel("currentUnit -t ntsc");
    // At 30 frames a second, 1.25 frames last as long as one frame at 24.
    EXPECT_EQ(get("a.clock"), 1.25);
    connect("time1.outTime", "a.in");
    mel("currentTime 7");
    // Compared exactly, so converting a whole frame may leave no rounding error.
    EXPECT_EQ(get("a.in"), 7);
}

TEST_F(DataTest, NumbersInTextReadBackTheSameInMel)
{
    for (const double value : {0.1, 1.0 / 3, -2.5e-9, 100000.0, 3e9, -1e300})
        EXPECT_EQ(number((MString("float $x = ") + value + "; $x").asChar()), value);
    // A whole number is appended as plain digits, without an exponent.
    EXPECT_EQ(MString("wall") + 100000, "wall100000");
}

} // namespace
