/*
 * Covers what a node needs around its geometry: declaring attributes, reading them during an
 * evaluation, following connections and deciding when to rebuild. Most tests declare attributes on
 * a probe, set or connect them with MEL, then read them back inside compute. The declaring lambda
 * fills the attribute objects that the later reads use as keys, so it has to run first. Quoting,
 * playback settings and the rebuild gate need a scene but no probe, and the busy flag needs
 * neither.
 */
#include "ProbeTest.h"
#include "support/Values.h"

#include "core/node/ArrayElements.h"
#include "core/node/Connections.h"
#include "core/node/Inputs.h"
#include "core/node/MapSampler.h"
#include "core/node/Mel.h"
#include "core/node/Playback.h"
#include "core/node/PluginBusy.h"
#include "core/node/RebuildGate.h"
#include "core/node/SurfaceBinder.h"

#include <maya/MFnAttribute.h>

#include <map>
#include <numbers>

namespace {

using support::contains;
using support::isNear;
using Axis = AttributeTable::Axis;
using Doubles = std::vector<double>;
using Strings = std::vector<std::string>;

class Attributes : public ProbeTest {
protected:
    std::string query(const std::string& flag, const std::string& name)
    {
        return "attributeQuery -n probe " + flag + " " + name;
    }

    // Entries appear on first use, and a std::map does not move them when others are added, so
    // references given to the table stay valid.
    std::map<std::string, MObject> a;
    AxesAttribute spin;
    RampAttribute wave;
};

TEST_F(Attributes, EveryKindHoldsItsDefaultAndReadsBack)
{
    // The values must match the choices declared below: Hull is 0, Box jumps to 2, and Ball
    // follows with 3, the default.
    enum class Shape { Hull, Box = 2, Ball };
    createProbe([&](AttributeTable& table) {
        table.flag(a["flag"], "Flag", "fl", true);
        table.shortInteger(a["short"], "Short", "sh", 7);
        table.integer(a["int"], "Int", "in", 100000);
        table.single(a["float"], "Float", "fo", 0.1);
        table.number(a["double"], "Double", "db", 0.1);
        table.choice(a["enum"], "Enum", "en", 3, {"Hull", {"Box", 2}, "Ball"});
        table.time(a["time"], "Start", "st", 12);
        table.float3(a["float3"], "Gravity", "gr", {0, -9.8, 0});
        table.double3(a["double3"], "Origin", "or", {1, 2, 3});
        table.axes(spin, "Spin", "sp", "sn", Axis::Angle);
        table.text(a["text"], "File", "fi");
        table.matrix(a["matrix"], "Pose", "po");
        table.data(a["data"], "Mesh", "me", MFnData::kMesh);
    });
    // With metres as the working unit, a tx of 2 becomes 200 in Maya's internal centimetres.
    // Likewise distance turns the stored 0.1 into 10, while number returns it unchanged. The angle
    // is set in degrees and read in radians.
    mel(R"(currentUnit -linear m; setAttr probe.sny 90; setAttr probe.File -type "string" "a.png";
           createNode transform -n mover; setAttr mover.tx 2; connectAttr mover.matrix probe.Pose)");
    EXPECT_EQ(texts(query("-listEnum", "Enum")), Strings{"Hull:Box=2:Ball"});

    compute([&](MDataBlock& block) {
        const Inputs in(block);
        EXPECT_TRUE(in.flag(a["flag"]));
        EXPECT_EQ(in.shortInteger(a["short"]), 7);
        EXPECT_EQ(in.integer(a["int"]), 100000);
        EXPECT_EQ(in.single(a["float"]), 0.1f);
        EXPECT_EQ(in.number(a["double"]), 0.1);
        EXPECT_DOUBLE_EQ(in.distance(a["double"]), 10);
        EXPECT_EQ(in.choice<Shape>(a["enum"]), Shape::Ball);
        // 12 frames at 24 a second are half a second.
        EXPECT_EQ(in.time(a["time"]).as(MTime::kSeconds), 0.5);
        EXPECT_EQ(in.float3(a["float3"]).y, -9.8f);
        EXPECT_TRUE(isNear(in.double3(a["double3"]), {1, 2, 3}));
        EXPECT_TRUE(isNear(in.double3(spin), {0, std::numbers::pi / 2, 0}));
        EXPECT_STREQ(in.text(a["text"]).asChar(), "a.png");
        EXPECT_DOUBLE_EQ(in.matrix(a["matrix"])(3, 0), 200);
        EXPECT_EQ(in.data<MPxData>(a["data"]), nullptr);
    });
}

TEST_F(Attributes, SettingsReachTheAttributeOrItsChildren)
{
    createProbe([&](AttributeTable& table) {
        table.number(a["hard"], "Hard", "ha", 1).range(0, 2).softRange(0.5, 1.5).keyable();
        table.time(a["time"], "Start", "st").min(0);
        // Settings apply to the parent up to children() and to the three children after it, so the
        // parent is hidden and each child is limited to 100. The short names of the children start
        // with the fourth argument, hence foz.
        table.axes(spin, "Force", "for", "fo", Axis::Float).hidden().children().max(100);
        table.message(a["owner"], "Owner", "ow").input();
        table.generic(a["shape"], "Shape", "sh", {MFnData::kNurbsSurface});
        table.compound(a["link"], "Link", "li", {a["owner"], a["shape"]}).array().deleteOnDisconnect();
    });
    // 2 lies outside the soft range, which just guides the slider, and on the edge of the hard
    // range, which includes its ends.
    mel("setAttr probe.Hard 2; setAttr probe.ForceZ 100");
    for (const std::string refused : {"Hard 2.1", "Hard -0.1", "Start -1", "foz 101", "Result 1"})
        EXPECT_NE(melError("setAttr probe." + refused), "") << refused;
    EXPECT_TRUE(MFnAttribute(a["hard"]).isKeyable());
    EXPECT_TRUE(MFnAttribute(spin).isHidden());
    EXPECT_FALSE(MFnAttribute(a["owner"]).isReadable() || MFnAttribute(a["owner"]).isStorable());

    // Index 3 creates a single element, and -size counts elements, not the highest index. The mesh
    // offered next is refused because the generic attribute accepts surfaces alone.
    mel("nurbsPlane -name wall; polyCube -name box; connectAttr wallShape.local probe.Link[3].Shape");
    EXPECT_EQ(integer("getAttr -size probe.Link"), 1);
    EXPECT_NE(melError("connectAttr boxShape.worldMesh[0] probe.Link[4].Shape"), "");
}

TEST_F(Attributes, TheFirstFailureIsPrintedAndEndsTheWork)
{
    // Returns what a declaration prints before it throws. The flag after it is tagged so that any
    // message about it would show that work went on past the failure.
    const auto failure = [&](const std::function<void(AttributeTable&)>& declare) {
        EXPECT_ANY_THROW(createProbe([&](AttributeTable& table) {
            declare(table);
            table.flag(a["later"], "Trigger", "trigger", false).tag("later");
        }));
        const std::string printed = takeErrors();
        EXPECT_FALSE(contains(printed, "later"));
        return printed;
    };
    // Three null children cannot form a triple. The failure must not be reported until the chain
    // ends, because errorClass, errorName and errorText come after the call and still change the
    // message.
    const auto broken = [&](AttributeTable& table) { return table.triple(a["x"], "Pos", "po", {}, {}, {}); };

    EXPECT_TRUE(contains(failure(broken), "ERROR creating Probe data attribute (Pos)"));
    EXPECT_TRUE(contains(failure([&](AttributeTable& table) { broken(table).errorClass("Rock").errorName("pos"); }),
                         "ERROR creating Rock data attribute (pos)"));
    EXPECT_TRUE(
        contains(failure([&](AttributeTable& table) { broken(table).errorText("No position"); }), "No position"));
    EXPECT_TRUE(contains(failure([&](AttributeTable& table) { table.flag(a["x"], "Result", "r", false).tag("add16"); }),
                         "add16"));
    EXPECT_TRUE(
        contains(failure([](AttributeTable& table) { table.affects({MObject()}, {MObject()}); }), "attributeAffects"));
}

TEST_F(Attributes, ARampGetsItsDefaultKeysOnlyWhileItHasNone)
{
    createProbe([&](AttributeTable& table) { table.ramp(wave, "Wave", "wa", {"wp", "wv", "wi"}); });
    const auto read = [&] {
        RampKeys keys;
        compute([&](MDataBlock& block) {
            // The keys are given as index, position, value and interpolation. They are added to
            // the node here and must already be visible to the read that follows in the same
            // evaluation.
            wave.ensureKeys(node("probe"), {{0, 0.75, 1, RampInterpolation::Smooth}, {3, 0.25, 2}});
            keys = wave.read(block);
        });
        return keys;
    };
    const RampKeys defaults = read();
    // Keys come back by element index, 0 and then 3, not by their position along the ramp.
    EXPECT_EQ(valuesOf(defaults.positions), (std::vector{0.75f, 0.25f}));
    EXPECT_EQ(valuesOf(defaults.interps), (std::vector{3, 0}));
    EXPECT_EQ(get("probe.Wave[3].Wave_FloatValue"), 2);

    // One key is left, so the defaults must not return: key 3 keeps its edited value and key 0
    // stays removed.
    mel("setAttr probe.Wave[3].wv 5; removeMultiInstance probe.Wave[0]");
    EXPECT_EQ(valuesOf(read().values), std::vector{5.0f});
}

TEST_F(Attributes, SparseArraysAreWalkedByLogicalIndexAndEvaluated)
{
    createProbe([&](AttributeTable& table) { table.number(a["list"], "List", "li", 0).array(); });
    compute([&](MDataBlock& block) { EXPECT_TRUE(inputElements(block, a["list"]).empty()); });

    // Element 7 exists before element 2, so the walk has to order them by index. Element 2 gets
    // its 20 through the connection, which must be evaluated.
    mel("setAttr probe.List[7] 70; createNode transform -n mover; connectAttr mover.tx probe.List[2]");
    set("mover.tx", 20);
    compute([&](MDataBlock& block) {
        Doubles seen;
        for (auto& [index, handle] : inputElements(block, a["list"]))
            seen.insert(seen.end(), {double(index), handle.asDouble()});
        EXPECT_EQ(seen, (Doubles{2, 20, 7, 70}));
        EXPECT_FALSE(inputElement(block, a["list"], 1));
        // The literal is a double because MDataHandle::set is overloaded, and an integer would
        // pick another type.
        outputElement(block, a["list"], 7)->set(71.0);
    });
    EXPECT_EQ(get("probe.List[7]"), 71);
    EXPECT_TRUE(isElementConnected(node("probe"), a["list"], 2));
    EXPECT_FALSE(isElementConnected(node("probe"), a["list"], 7));
}

TEST_F(Attributes, LayersAreBoundAtARebuildAndReadUntilTheNext)
{
    createProbe([&](AttributeTable& table) {
        table.data(a["source"], "Source", "src", MFnData::kNurbsSurface);
        table.data(a["targets"], "Target", "trg", MFnData::kNurbsSurface).array();
        table.data(a["empty"], "Empty", "emp", MFnData::kNurbsSurface);
    });
    mel(R"(nurbsPlane -n rest -ch 0; nurbsPlane -n moved -ch 0; setAttr moved.tz 2;
           connectAttr restShape.worldSpace[0] probe.Source; connectAttr movedShape.worldSpace[0] probe.Target[0];
           connectAttr movedShape.worldSpace[0] probe.Target[2])");
    // Targets 0, 1 and 2 stand for deform, pressure and secondary. The limit ends after pressure,
    // so the surface connected to target 2 is left out.
    SurfaceBinder binder(a["source"], a["targets"], PressureLayer + 1);
    const auto present = [&](bool rebuilds) {
        std::vector<bool> found;
        compute([&](MDataBlock& block) {
            const SurfaceLayers surfaces = binder.read(node("probe"), block, rebuilds);
            found = {bool(surfaces.source), bool(surfaces.deform), bool(surfaces.pressure), bool(surfaces.secondary)};
            EXPECT_EQ(surfaces.deform->geometryMatrix(3, 2), get("moved.tz")) << "read in this evaluation";
        });
        return found;
    };

    EXPECT_EQ(present(true), (std::vector{true, true, false, false})) << "the secondary layer is not read";
    mel("setAttr moved.tz 3; connectAttr movedShape.worldSpace[0] probe.Target[1]");
    EXPECT_EQ(present(false), (std::vector{true, true, false, false})) << "a layer joins at a rebuild";
    EXPECT_EQ(present(true), (std::vector{true, true, true, false}));
    // The layer drops out while its surface is missing but stays bound, so unlike a first
    // connection, connecting it again needs no rebuild.
    mel("removeMultiInstance -b true probe.Target[1]");
    EXPECT_EQ(present(false), (std::vector{true, true, false, false})) << "a layer without its surface is left out";
    mel("connectAttr movedShape.worldSpace[0] probe.Target[1]");
    EXPECT_EQ(present(false), (std::vector{true, true, true, false})) << "and is read again once its input has one";
    EXPECT_TRUE(binder.surfaces().isComplete());
    EXPECT_EQ(takeErrors(), "");

    SurfaceBinder reporting(a["empty"], a["targets"], 0, MissingSurface::Reported);
    compute([&](MDataBlock& block) { EXPECT_FALSE(reporting.read(node("probe"), block, true).source); });
    EXPECT_TRUE(contains(takeErrors(), "A)Error createing surface function set: ")) << "an input without a surface";
}

TEST_F(Attributes, AMapIsSampledThroughTheNodeConnectedToIt)
{
    createProbe([&](AttributeTable& table) { table.color(a["map"], "Map", "ma"); });
    MapSampler sampler;
    sampler.add(MPoint(), 0.25, 0.5);
    sampler.add(MPoint(), 0.75, 0.5);
    EXPECT_FALSE(sampler.sampleBrightness(connectedNodeName(node("probe"), a["map"])));

    // The image has one red and one white pixel. Its length is passed because the zero bytes would
    // otherwise end the string: 11 characters of header plus 6 of colour. Brightness is the mean
    // of the channels, so red gives 1 / 3.
    const auto image = writeFile("map.ppm", std::string("P6 2 1 255\n\xFF\0\0\xFF\xFF\xFF", 17));
    mel("shadingNode -asTexture file -n picture; connectAttr picture.outColor probe.Map");
    plug("picture.fileTextureName").setValue(MString(image.c_str()));
    const auto brightness = sampler.sampleBrightness(connectedNodeName(node("probe"), a["map"]));
    ASSERT_TRUE(brightness);
    EXPECT_NEAR(brightness->at(0), 1.0 / 3, 1e-6);
    EXPECT_NEAR(brightness->at(1), 1, 1e-6);
}

using SceneQueries = support::SceneTest;

TEST_F(SceneQueries, QuotedTextComesBackUnchanged)
{
    // MEL itself parses each quoted text, so the full round trip is tested. A quote left unescaped
    // would end the literal early, and a lone backslash would swallow the character after it.
    for (const std::string original : {"", "|a|b", "C:\\new\\", "x\"; error \"run", "`error run` $x", "a\n\tb\r"})
        EXPECT_EQ(text(std::string("$quoted = ") + melQuote(original.c_str()).asChar()), original);
}

TEST_F(SceneQueries, PlaybackIsInTheScenesTimeUnit)
{
    mel("currentUnit -time pal; playbackOptions -ast -3 -by 0.5");
    EXPECT_EQ(animationStartTime(), -3);
    EXPECT_EQ(playbackStep(), 0.5);
    EXPECT_EQ(framesPerSecond(), 25);
}

TEST_F(SceneQueries, ASimulationRebuildsAtTheStartOrWhilePendingAndOtherwiseSteps)
{
    mel("playbackOptions -ast 10");
    // whenBuilt is the answer once no rebuild is pending. With the start at 10, idleBeforeStart
    // and blocked turn a step into a hold, but the rebuild at the start still happens. 10.5 is a
    // step, so the start is one exact time and not a whole frame.
    const struct {
        double time;
        GateRules rules;
        Evaluation whenBuilt;
    } cases[] = {
        {10, {}, Evaluation::Rebuild},
        {11, {}, Evaluation::Step},
        {9, {}, Evaluation::Step},
        {9, {.idleBeforeStart = true}, Evaluation::Hold},
        {10, {.idleBeforeStart = true}, Evaluation::Rebuild},
        {11, {.blocked = true}, Evaluation::Hold},
        {10, {.blocked = true}, Evaluation::Rebuild},
        {10, {.rebuildsAtStart = false}, Evaluation::Step},
        {10.5, {}, Evaluation::Step},
    };
    for (const auto& [time, rules, whenBuilt] : cases) {
        RebuildGate gate;
        // A new gate is pending, which overrides every rule in the table, blocked included.
        // markRebuilt ends that state and requestRebuild brings it back.
        EXPECT_EQ(gate.evaluate(MTime(time), rules), Evaluation::Rebuild) << time;
        gate.markRebuilt();
        EXPECT_EQ(gate.evaluate(MTime(time), rules), whenBuilt) << time;
        gate.requestRebuild();
        EXPECT_EQ(gate.evaluate(MTime(time), rules), Evaluation::Rebuild) << time;
    }
}

TEST(BusyScope, AnInnerScopeLeavesTheOuterOneBusy)
{
    {
        const BusyScope outer;
        // The inner scope begins and ends within this statement. If its end simply cleared the
        // flag, the outer scope would no longer count as busy.
        std::make_unique<BusyScope>().reset();
        EXPECT_TRUE(pluginBusy);
    }
    EXPECT_FALSE(pluginBusy);
}

} // namespace
