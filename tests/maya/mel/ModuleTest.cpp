/*
 * Loads the probe plug-in and drives its nodes and commands through MEL, including undo, unloading
 * and loading again. The fixture loads the plug-in before each test body. The command
 * `takeComputes` returns the plug-in's compute counter and sets it to zero, so its place among the
 * other calls decides what is counted.
 */
#include "support/SceneTest.h"

#include <dlfcn.h>

#include <cstdlib>

namespace {

using support::contains;
using support::isNear;
using Names = std::vector<std::string>;

class Module : public support::SceneTest {
protected:
    // m_file has its value by the time the body runs, since member initializers come first.
    Module() { loadModule(m_file); }

    const std::filesystem::path m_file = buildFolder() / "lib" / "probe.so";
};

TEST_F(Module, NodesComputeOncePerChangeAndPassTheirData)
{
    // Each node adds 2 to the sum before it, so the outputs are 2, 4 and 6. Connecting computes
    // nothing; the first getAttr pulls all three nodes and the other two read stored values.
    mel("addAdders -input 2 a b c; connectAttr a.outSum b.inSum; connectAttr b.outSum c.inSum");
    EXPECT_EQ(integer("takeComputes"), 0);
    EXPECT_EQ(number("getAttr c.output; getAttr b.output; getAttr c.output"), 6);
    EXPECT_EQ(integer("takeComputes"), 3);

    // Changing b leaves a valid, so only b and c compute, giving 2 + 10 + 2. The same compute
    // fills output, hence the zero count afterwards.
    mel("setAttr b.in 5; setAttr b.in 10; getAttr c.outSum");
    EXPECT_EQ(integer("takeComputes"), 2) << "data that cannot be shown is pulled all the same";
    EXPECT_EQ(number("currentTime 2; refresh; getAttr c.output"), 14);
    EXPECT_EQ(integer("takeComputes"), 0);
    melError("setAttr a.input 101");
}

TEST_F(Module, AnEmitterIsPulledOnceAFrame)
{
    // At 24 frames a second, speed 24 is one unit a frame, so the first particle has risen 4 units
    // by frame 5.
    mel("createNode fountain -n jet; setAttr jet.speed 24; connectAttr time1.outTime jet.currentTime;"
        "particle -n spray; connectDynamic -emitters jet spray");
    play(1, 5);
    EXPECT_EQ(integer("particle -q -count spray"), 5);
    EXPECT_EQ(integer("takeComputes"), 5);
    EXPECT_TRUE(isNear(vector("particle -q -attribute position -order 0 spray"), {0, 4, 0}));
}

TEST_F(Module, ACommandIsOneUndoStepWithTheMelItRanUndoably)
{
    // The group runs undoably and shares its command's undo step. The nested addAdders below runs
    // with false, so undo removes b but leaves inner.
    EXPECT_EQ(texts("addAdders -i -2.5 -run \"group -em -n along\" true a"), Names{"a"});
    EXPECT_EQ(texts("addAdders -run \"addAdders inner\" false b"), Names{"b"}) << "a nested command has its own result";
    mel("undo");
    EXPECT_EQ(texts("ls a along b inner"), (Names{"a", "along", "inner"}));
    mel("undo");
    EXPECT_EQ(texts("ls a along b inner"), Names{"inner"});
    mel("redo");
    EXPECT_EQ(texts("ls a along b"), (Names{"a", "along"}));
    EXPECT_EQ(get("a.input"), -2.5);
}

TEST_F(Module, AFailedCommandIsAnErrorAndCanBeUndone)
{
    // The node is made before the command fails and stays until undo removes it.
    EXPECT_EQ(melError("addAdders -fail a"), "addAdders: Told to fail");
    EXPECT_TRUE(exists("a"));
    EXPECT_EQ(integer("undo; objExists a"), 0);

    EXPECT_TRUE(contains(melError("addAdders -odd b"), "Invalid flag: -odd"));
    EXPECT_TRUE(contains(melError("addAdders -input many b"), "Expected a number"));
    EXPECT_FALSE(exists("b"));
}

TEST_F(Module, UnloadsOnlyWhenUnusedAndLeavesNothingBehind)
{
    EXPECT_EQ(texts("pluginInfo -q -dependNode probe"), (Names{"adder", "fountain", "marker"}));
    EXPECT_EQ(texts("pluginInfo -q -command probe.so"), (Names{"addAdders", "takeComputes"}));
    EXPECT_EQ(integer("menu -exists probeMenu"), 1);
    mel("addAdders -run \"unloadPlugin probe\" false");
    EXPECT_TRUE(contains(takeErrors(), "cannot be unloaded"));
    EXPECT_TRUE(contains(melError("addAdders a; getAttr a.out; unloadPlugin probe"), "still in use"));

    mel("delete a; unloadPlugin probe");
    // RTLD_NOLOAD finds a library only if it is still loaded, so null proves that it has left the
    // process.
    EXPECT_EQ(dlopen(m_file.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
    EXPECT_EQ(integer("`pluginInfo -q -loaded probe` + `menu -exists probeMenu` + `exists takeComputes`"), 0);
    melError("createNode marker");
    // Old undo steps would call into code that is gone.
    melError("undo");

    EXPECT_EQ(number("loadPlugin probe; addAdders a; getAttr a.output"), 1);
    EXPECT_EQ(integer("takeComputes"), 1);
}

TEST_F(Module, WhatIsNoWorkingPluginIsRefused)
{
    // The fixture has already loaded the probe; it must go first so that the later load runs
    // initializePlugin again.
    mel("unloadPlugin probe");
    const auto load = [&](const std::filesystem::path& file) {
        return melError("loadPlugin \"" + file.string() + '"');
    };
    EXPECT_TRUE(contains(load("missing"), "not found"));
    EXPECT_TRUE(contains(load(writeFile("text.so", "no library")), "Cannot load"));
    EXPECT_TRUE(contains(load(buildFolder() / "lib" / "libmaya.so"), "not a plug-in"));
    EXPECT_TRUE(contains(load(buildFolder() / "lib" / "c_entry_points.so"), "not a plug-in"));

    setenv("PROBE_FAILS_TO_LOAD", "1", 1);
    EXPECT_TRUE(contains(load(m_file), "initializePlugin failed"));
    unsetenv("PROBE_FAILS_TO_LOAD");
    // The probe fails only after registering everything, so the host has to take all of it back.
    EXPECT_EQ(integer("`pluginInfo -q -loaded probe` + `exists addAdders`"), 0);
    melError("createNode adder");
}

} // namespace
