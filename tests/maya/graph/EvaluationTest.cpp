/*
 * Pins down when probe nodes compute, how dirt travels through connections and which value a
 * reader sees. The usual pattern is to connect probes, set an input, pull an output with get and
 * compare the plugs asked of compute with the expected names. Taking those names also empties the
 * record, so each check covers only what happened since the last one. Where no script is set, out
 * becomes in plus one, which gives most of the expected numbers.
 */
#include "Probe.h"

#include <maya/MGlobal.h>
#include <maya/MMatrix.h>

namespace {

using EvaluationTest = GraphTest;

TEST_F(EvaluationTest, ComputesOncePerDirtyingAndOnlyWhenPulled)
{
    Probe& a = probe("a");
    Probe& b = probe("b");
    connect("a.out", "b.in");
    set("a.in", 4);
    set("a.in", 5);
    // Two sets without a pull compute nothing.
    EXPECT_EQ(taken(a), Names());

    // 5 becomes 6 in a and 7 in b.
    EXPECT_EQ(get("b.out"), 7);
    EXPECT_EQ(get("b.out"), 7);
    EXPECT_EQ(get("a.out"), 6);
    set("a.plain", 1);
    EXPECT_EQ(get("a.stored"), 0);
    EXPECT_EQ(get("b.out"), 7);
    // One compute serves both sets and all the reads, because plain does not affect out.
    EXPECT_EQ(taken(a), Names{"out"});
    EXPECT_EQ(taken(b), Names{"out"});
}

TEST_F(EvaluationTest, TheSameTimeDirtiesAgain)
{
    Probe& a = probe("a");
    connect("time1.outTime", "a.in");
    for (int visit = 0; visit < 2; ++visit) {
        mel("currentTime 3");
        EXPECT_EQ(get("a.out"), 4);
        // The second visit sets frame 3 again. The value is unchanged, yet the node has to compute
        // once more.
        EXPECT_EQ(taken(a), Names{"out"});
    }
}

TEST_F(EvaluationTest, DirtPassesAnInputThatTheLastComputeLeftUnread)
{
    probe("a");
    probe("b");
    Probe& c = probe("c");
    // Never reads the input, so c.in and everything before it stay dirty. If dirt stopped at a
    // plug that is dirty already, the later rounds would not reach c.out.
    c.script = [](const MPlug& plug, MDataBlock& data) { data.setClean(plug); };
    connect("a.out", "b.in");
    connect("b.out", "c.in");
    for (int round = 0; round < 3; ++round) {
        set("a.in", round);
        get("c.out");
        EXPECT_EQ(taken(c), Names{"out"});
    }
}

TEST_F(EvaluationTest, WhatAComputeCleansStaysCleanAndTheRestStaysDirty)
{
    Probe& a = probe("a");
    get("a.second");
    get("a.second");
    EXPECT_EQ(get("a.out"), 1);
    // Asking for second leaves it dirty, so it computes twice. It also cleans out, which is why
    // reading out adds no compute.
    EXPECT_EQ(taken(a), (Names{"second", "second"}));

    a.script = [](const MPlug& plug, MDataBlock& data) { data.setClean(plug); };
    set("a.in", 9);
    // Cleaning without writing keeps the old value, even though the input is now 9.
    EXPECT_EQ(get("a.out"), 1);
    EXPECT_EQ(get("a.out"), 1);
    EXPECT_EQ(taken(a), Names{"out"});
}

TEST_F(EvaluationTest, ComputeGetsTheVeryPlugAndARelationToAChildDirtiesEveryElement)
{
    Probe& a = probe("a");
    a.script = [](const MPlug& plug, MDataBlock& data) {
        // The plug may be a whole triple or one of its children, depending on what was pulled.
        EXPECT_EQ(plug == Probe::outVector, !plug.isChild());
        MArrayDataHandle list = data.outputArrayValue(Probe::outVector);
        // Fills all elements whichever one was asked for, with the input in x and the element's
        // index in y.
        for (unsigned position = 0; position < list.elementCount(); ++position, list.next())
            list.outputValue().set(data.inputValue(Probe::in).asDouble(), 1.0 * list.elementIndex(), 0.0);
    };
    mel("createNode transform -n t; createNode transform -n u");
    connect("a.outVector[2]", "t.translate");
    connect("a.outVector[7].outVector1", "u.tx");

    set("a.in", 5);
    EXPECT_TRUE(support::isNear(vector("getAttr t.translate"), {5, 2, 0}));
    // The child outVector1 is the second component, so it holds the index 7. It was filled by the
    // compute that element 2 asked for.
    EXPECT_EQ(get("u.tx"), 7);
    EXPECT_EQ(taken(a), Names{"outVector[2]"});

    set("a.in", 6);
    EXPECT_EQ(get("u.tx"), 7);
    EXPECT_EQ(get("t.tx"), 6);
    // This time the child is pulled first, so compute is handed the child plug itself.
    EXPECT_EQ(taken(a), Names{"outVector[7].outVector1"});
}

TEST_F(EvaluationTest, AnUnaffectedChildBesideAnAffectedOneReadsAsStored)
{
    Probe& a = probe("a");
    a.script = [](const MPlug& plug, MDataBlock& data) {
        // Goes from the asked child up to its element and down to the sibling, so pair[3].result
        // reads pair[3].setting and gives 8.
        data.outputValue(plug).set(data.inputValue(plug.parent().child(Probe::setting)).asDouble() * 2);
    };
    set("a.pair[3].setting", 4);
    for (int round = 0; round < 2; ++round) {
        set("a.in", round);
        // The change to the input dirties only the result. Reading the setting gives the stored 4
        // and computes nothing.
        EXPECT_EQ(get("a.pair[3].setting"), 4);
        EXPECT_EQ(get("a.pair[3].result"), 8);
        EXPECT_EQ(taken(a), Names{"pair[3].result"});
    }
}

TEST_F(EvaluationTest, InputArraysPullEverySourceAndOutputAccessorsNone)
{
    Probe& first = probe("first");
    Probe& second = probe("second");
    Probe& a = probe("a");
    connect("first.out", "a.inList[0]");
    connect("second.out", "a.inList[5]");
    a.script = [&](const MPlug&, MDataBlock& data) {
        // The output accessor does not pull, so the element still holds 0 and the first source has
        // not computed.
        EXPECT_EQ(data.outputArrayValue(Probe::inList).outputValue().asDouble(), 0);
        EXPECT_EQ(taken(first), Names());
        EXPECT_EQ(data.inputArrayValue(Probe::inList).outputValue().asDouble(), 1);
        // Asking for the input array pulls the sources of all elements, including one that the
        // script never visits.
        EXPECT_EQ(taken(second), Names{"out"});
    };
    get("a.out");
    EXPECT_EQ(taken(a), Names{"out"});
}

TEST_F(EvaluationTest, AnArrayFedAsAWholeHoldsTheElementsOfItsSourceAndNoOthers)
{
    Probe& b = probe("b");
    probe("a");
    b.script = [](const MPlug& plug, MDataBlock& data) {
        MArrayDataHandle list = data.inputArrayValue(Probe::inList);
        double sum = 0;
        for (unsigned i = 0; i < list.elementCount(); ++i, list.next())
            sum += list.inputValue().asDouble();
        data.outputValue(Probe::out).set(sum);
        data.setClean(plug);
    };
    mel("setAttr a.inList[0] 1; setAttr a.inList[1] 2; setAttr a.inList[2] 4; setAttr b.inList[5] 8");
    connect("a.inList", "b.inList");
    // 1 + 2 + 4; the 8 in b's own element 5 would make 15, but that element goes when the whole
    // array is connected.
    EXPECT_EQ(get("b.out"), 7);
    mel("removeMultiInstance a.inList[1]; setAttr a.inList[6] 16");
    // Elements 0, 2 and 6 are left, so 1 + 4 + 16.
    EXPECT_EQ(get("b.out"), 21);
    EXPECT_EQ(integer("getAttr -size b.inList"), 3);
    EXPECT_EQ(get("b.inList[6]"), 16);
}

TEST_F(EvaluationTest, ADrivenPlugIsFetchedAndComputesOnlyIfItAffectsItself)
{
    Probe& a = probe("a");
    mel("createNode transform -n t; setAttr t.tx 8");
    connect("t.tx", "a.out");
    set("a.in", 1);
    // The connection supplies the value of this output, so changing an input that affects it
    // computes nothing.
    EXPECT_EQ(get("a.out"), 8);
    EXPECT_EQ(taken(a), Names());

    double seen = 0;
    // The clock is driven too, but it still computes, and by then the script already reads the new
    // time.
    a.script = [&](const MPlug&, MDataBlock& data) { seen = data.inputValue(Probe::clock).asTime().value(); };
    connect("time1.outTime", "a.clock");
    for (const double frame : {2, 3}) {
        goTo(frame);
        EXPECT_EQ(get("a.clock"), frame);
        EXPECT_EQ(get("a.clock"), frame);
        EXPECT_EQ(seen, frame);
        EXPECT_EQ(taken(a), Names{"clock"});
    }
}

TEST_F(EvaluationTest, ConnectionsSeeWritesToUnaffectedPlugsWithoutAComputeMore)
{
    Probe& a = probe("a");
    Probe& b = probe("b");
    a.script = [](const MPlug& plug, MDataBlock& data) {
        // Writes a plug that is not the one asked for. The new value is visible through the
        // connection, but the write sends no dirt.
        data.outputValue(Probe::stored).set(5.0);
        data.setClean(plug);
    };
    connect("a.stored", "b.in");
    EXPECT_EQ(get("b.out"), 1);
    get("a.out");
    EXPECT_EQ(get("b.in"), 5);
    // Stays at 1, worked out when b.in was 0, because nothing has dirtied b since.
    EXPECT_EQ(get("b.out"), 1);
    EXPECT_EQ(taken(b), Names{"out"});
}

TEST_F(EvaluationTest, SettingItsOwnPlugsInComputeDirtiesOthersButNeverTheNode)
{
    Probe& a = probe("a");
    Probe& b = probe("b");
    connect("a.stored", "b.in");
    connect("b.out", "a.inList[0]");
    get("a.inList[0]");
    // Empties the record, so that the check inside the script sees only what happens from there
    // on.
    taken(b);
    a.script = [&](const MPlug& asked, MDataBlock& data) {
        data.setClean(asked);
        plug("a.stored").setValue(10.0);
        plug("a.inList[4]").setValue(2.0);
        // Setting this input would normally dirty a.out. During a's own compute it must not, or
        // the second get would compute again.
        MGlobal::executeCommand("setAttr a.in 3");
        // The writes only dirty b and do not pull it.
        EXPECT_EQ(taken(b), Names());
        // Element 0 from the connection and element 4 from the write above.
        EXPECT_EQ(data.outputArrayValue(Probe::inList).elementCount(), 2u);
        EXPECT_EQ(data.inputValue(Probe::in).asDouble(), 3);
    };
    get("a.out");
    get("a.out");
    EXPECT_EQ(taken(a), Names{"out"});

    a.script = nullptr;
    set("b.inList[0]", 1);
    get("a.out");
    // Dirt from outside arrives as usual after that, so the earlier exemption did not leave the
    // node stuck.
    EXPECT_EQ(taken(a), Names{"out"});
    EXPECT_EQ(get("a.inList[0]"), 11);
}

TEST_F(EvaluationTest, ABlockedNodeKeepsItsValuesAndCatchesUpAfterwards)
{
    Probe& a = probe("a");
    probe("b");
    connect("a.out", "b.in");
    get("b.out");
    taken(a);

    set("a.nodeState", 2);
    set("a.in", 10);
    // State 2 blocks the node, so b keeps reading the old 1 from a.
    EXPECT_EQ(get("b.out"), 2);
    EXPECT_EQ(taken(a), Names());
    set("a.nodeState", 0);
    // The input set while blocked was not lost: 10 + 1 + 1.
    EXPECT_EQ(get("b.out"), 12);
    EXPECT_EQ(taken(a), Names{"out"});
}

TEST_F(EvaluationTest, APlugUnderEvaluationHandsOutItsHeldValue)
{
    Probe& a = probe("a");
    probe("b");
    connect("a.out", "b.in");
    connect("b.out", "a.in");
    // Pulling a.out goes round the loop and comes back to a.out, which hands out its held 0. That
    // gives 1 in b and 2 in a.
    EXPECT_EQ(get("a.out"), 2);
    EXPECT_EQ(get("a.out"), 2);
    EXPECT_EQ(taken(a), Names{"out"});
}

TEST_F(EvaluationTest, ATransformInACycleEndsUpWithTheNewValueWhicheverIsPulledFirst)
{
    Probe& a = probe("a");
    int steps = 0;
    bool busy = false;
    a.script = [&](const MPlug&, MDataBlock& data) {
        // The loop can enter this script again while it waits for the matrix. The inner call
        // returns without writing, so only the outer one counts as a step.
        if (std::exchange(busy, true))
            return;
        // Pulled before out is written, so the transform is read with its old position and has to
        // be brought up to date afterwards.
        data.inputValue(Probe::matrix);
        ++steps;
        data.outputValue(Probe::out).set(data.inputValue(Probe::in).asDouble());
        data.setClean(Probe::second);
        busy = false;
    };
    mel("createNode transform -n t; createNode transform -n below -p t");
    connect("time1.outTime", "a.in");
    connect("a.out", "t.tx");
    connect("below.worldMatrix[0]", "a.inMatrix");

    int frame = 0;
    // Each frame enters the loop at another plug, and the world position has to match the new
    // frame each time.
    for (const char* first : {"a.second", "t.matrix", "below.worldMatrix[0]", "a.out", "t.tx", "a.second"}) {
        goTo(++frame);
        host::scene().plug(first).evaluate();
        EXPECT_EQ(path("below").inclusiveMatrix()[3][0], frame) << first;
        get("a.second");
        // The frame rises by one each time, so equality means one full step per frame.
        EXPECT_EQ(steps, frame) << first;
    }
}

TEST_F(EvaluationTest, ADisconnectedInputKeepsItsLastValueAndALockedOneStaysDriven)
{
    Probe& a = probe("a");
    probe("b");
    connect("a.out", "b.in");
    mel("setAttr -l true b.in; setAttr a.in 2");
    // A lock keeps the user from setting the plug but lets the connected value through.
    EXPECT_EQ(get("b.in"), 3);
    taken(a);

    mel("setAttr a.in 50; disconnectAttr a.out b.in");
    // Disconnecting does not pull the source. The input keeps the 3 it last read and not 51, so
    // b.out is 4.
    EXPECT_EQ(get("b.out"), 4);
    EXPECT_EQ(taken(a), Names());
}

TEST_F(EvaluationTest, AConnectionBetweenUnitsPassesTheNumberThatTheUserSees)
{
    struct Case {
        const char* linearUnit;
        const char* source;
        const char* destination;
        double set;
        double expected;
    };
    // "plain" is a double without a unit, "turn" an angle; the numbers are in the UI units, centimetres or metres and
    // degrees.
    for (const Case& each :
         {Case{"cm", "a.tx", "b.rx", 10, 10}, Case{"cm", "a.rx", "b.tx", 90, 90}, Case{"cm", "a.rx", "b.plain", 90, 90},
          Case{"cm", "a.plain", "b.rx", 45, 45}, Case{"cm", "a.turn", "b.rx", 30, 30},
          Case{"cm", "a.plain", "b.tx", 5, 5}, Case{"m", "a.tx", "b.rx", 2, 2}, Case{"m", "a.rx", "b.tx", 90, 90},
          Case{"m", "a.tx", "b.ty", 2, 2}}) {
        mel(std::string("file -f -new; currentUnit -linear ") + each.linearUnit + ";" +
            R"(for ($name in {"a", "b"}) { createNode transform -n $name;
                   addAttr -ln plain -at double $name; addAttr -ln turn -at doubleAngle $name; })" +
            "connectAttr " + each.source + " " + each.destination + "; setAttr " + each.source + " " +
            std::to_string(each.set));
        EXPECT_NEAR(number(std::string("getAttr ") + each.destination), each.expected, 1e-9)
            << each.source << " -> " << each.destination << " in " << each.linearUnit;
    }
    // The last cases leave metres in force.
    mel("currentUnit -linear cm");
}

TEST_F(EvaluationTest, ACompoundOfLengthsDrivesACompoundOfAngles)
{
    mel("createNode transform -n a; createNode transform -n b; connectAttr a.translate b.rotate; setAttr a.t 10 -20 "
        "30");
    // Each child is converted on its own, although only the compounds are connected.
    EXPECT_EQ(numbers("getAttr b.r"), (std::vector<double>{10, -20, 30}));
}

} // namespace
