/*
 * Gives the command tests a scene with the surface wall and shows a command's effect as a set of
 * text entries. madeBy takes an inventory before and after a call, checks undo and redo against
 * them, and returns the difference. HookTest runs the same tests a second time by overriding
 * spelt, through which run passes its scripts; scripts given straight to mel keep their long
 * flags. The helpers produce nodes with fixed names such as wall_lyr1, which the tests count on.
 */
#pragma once

#include "support/SceneTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

using support::contains;
using support::isNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::UnorderedElementsAreArray;

/// Nodes as "type address", and connections as "source > destination".
using Inventory = std::set<std::string>;

/// A scene with the surface "wall", and ways to see what a command makes of it.
class HookScene : public support::PluginTest {
protected:
    HookScene()
    {
        mel("playbackOptions -ast 1 -min 1 -max 24 -aet 24");
        addSurface("wall");
    }

    void addSurface(const std::string& name)
    {
        // The plane is 10 wide and 10 * 0.6 = 6 high; with its centre at height 3 it reaches from
        // 0 to 6.
        mel("nurbsPlane -n " + name + " -p 0 3 0 -ax 0 0 1 -w 10 -lr 0.6 -d 3 -u 8 -v 6 -ch 0");
    }

    void makeLayer() { mel("select -r wall; blasthook -newblast"); }

    void makeSlab()
    {
        makeLayer();
        // This works on the selection, so it needs the new layer to be still selected after
        // makeLayer.
        mel("damagehook -slab");
    }

    void makeBomb()
    {
        // The move names no node and acts on the locator that -default leaves selected. Explosive1
        // is the name of the first explosive in a scene, so no other may be made before this.
        mel("explosivehook -default; move 0 3 -2; setAttr Explosive1.Magnitude 12; setAttr Explosive1.Size 5;"
            "explosivehook -attach Explosive1 wall");
    }

    /// Gives the transform of a curve that runs up a layer's shape.
    std::string drawRail(const std::string& u = "0.5", const std::string& layer = "wall_lyr1")
    {
        std::string command = "curveOnSurface -d 1";
        for (const char* v : {"0", "0.25", "0.5", "0.75", "1"})
            command += " -uv " + u + " " + v;
        // The name of a curve on a surface contains "->", which MEL does not take bare as an
        // argument. The quotes let callers paste the result into a select command, also several in
        // a row.
        return '"' + text(command + " " + layer + "_deformShape") + '"';
    }

    Inventory inventory()
    {
        Inventory items;
        for (const std::string& name : texts("ls")) {
            const std::string quoted = '"' + name + '"';
            // The full path puts the parents of a DAG node into its entry, so a mesh under the
            // wrong transform shows up as a difference.
            const std::string address = node(name).hasFn(MFn::kDagNode) ? path(name).fullPathName().asChar() : name;
            items.insert(text("nodeType " + quoted) + " " + address);
            // Asking for incoming wires lists a connection once, at its destination. The answer
            // holds pairs, the node's own plug first and the source second, hence the step of 2
            // and the swap. Attribute values are not recorded, so a changed value goes unnoticed.
            const std::vector<std::string> ends = texts("listConnections -s 1 -d 0 -c 1 -p 1 " + quoted);
            for (std::size_t i = 0; i < ends.size(); i += 2)
                items.insert(ends[i + 1] + " > " + ends[i]);
        }
        return items;
    }

    static Inventory without(const Inventory& items, const Inventory& others)
    {
        Inventory rest;
        std::ranges::set_difference(items, others, std::inserter(rest, rest.end()));
        return rest;
    }

    virtual std::string spelt(std::string script) const { return script; }
    void run(const std::string& script) { mel(spelt(script)); }

    /// What one call adds to the scene. Undo must restore the scene as it was, and redo as the call left it.
    Inventory madeBy(const std::string& call)
    {
        const Inventory before = inventory();
        run(call);
        const Inventory after = inventory();
        mel("undo");
        EXPECT_EQ(inventory(), before) << "after undoing " << call;
        mel("redo");
        EXPECT_EQ(inventory(), after) << "after redoing " << call;
        // The scene stays as the redo left it, so a test can build on the result. Nodes and wires
        // that the call removed do not appear in it.
        return without(after, before);
    }

    std::vector<std::string> selection() { return texts("ls -sl"); }

    bool isPutAway(const std::string& name) { return get(name + ".template") && !get(name + ".visibility"); }

    bool isLocked(const std::string& transform)
    {
        return std::ranges::all_of(std::array{".translate", ".rotate", ".scale"},
                                   [&](const char* channel) { return integer("getAttr -l " + transform + channel); });
    }
};

enum class Spelling { Long, Short };

/// Its tests are written with long flags, and run a second time with the short ones.
class HookTest : public HookScene, public testing::WithParamInterface<Spelling> {
protected:
    std::string spelt(std::string script) const override
    {
        // The order matters: -defaultsweep has to come before -default, or "-defaultsweep 0" would
        // turn into "-dftsweep 0".
        const std::pair<std::string, const char*> flags[] = {{"-newblast", "-new"},
                                                             {"-addblast", "-add"},
                                                             {"-sourcevisibility", "-sv"},
                                                             {"-targetvisibility", "-tv"},
                                                             {"-mapvisibility", "-mv"},
                                                             {"-bake", "-bak"},
                                                             {"-setdebrissolver", "-sdb"},
                                                             {"-blocksolvers", "-blk"},
                                                             {"-random", "-rnd"},
                                                             {"-modifier", "-mod"},
                                                             {"-name", "-nm"},
                                                             {"-hookface", "-hf"},
                                                             {"-hookedge", "-he"},
                                                             {"-slab", "-slb"},
                                                             {"-adjustsub", "-as"},
                                                             {"-adjustprimary", "-ap"},
                                                             {"-sweep", "-swp"},
                                                             {"-defaultsweep", "-dsw"},
                                                             {"-modifyprofile", "-msp"},
                                                             {"-findprofile", "-fsp"},
                                                             {"-recoil", "-rec"},
                                                             {"-attach", "-a"},
                                                             {"-detach", "-d"},
                                                             {"-select", "-sel"},
                                                             {"-newexplosive", "-new"},
                                                             {"-default", "-dft"},
                                                             {"-dummy", "-dm"},
                                                             {"-selparticle", "-sp"}};
        for (const auto& [longName, shortName] : flags) {
            // The search covers the whole script but finds just the first occurrence, so a flag
            // used twice keeps its second long form. "damagehook -slab -name stone" becomes
            // "damagehook -slb -nm stone".
            const std::size_t at = script.find(longName);
            if (at != std::string::npos && GetParam() == Spelling::Short)
                script.replace(at, longName.size(), shortName);
        }
        return script;
    }
};

// The empty prefix and the named parameter give test names that end in /Long or /Short.
#define IN_BOTH_SPELLINGS(Suite)                                                                                       \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(Spelling::Long, Spelling::Short),                                \
                             [](const auto& test) { return test.param == Spelling::Long ? "Long" : "Short"; })
