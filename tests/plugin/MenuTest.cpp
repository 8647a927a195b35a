/*
 * Reads the label and command of each item out of the built menu, runs those commands on chosen
 * objects as a click would, and checks the nodes and connections that result. The fixture first
 * fills its map of commands and then uses them to build the starting scene, so an item that breaks
 * there affects the other tests too. Items are found by label, which ties the tests to the wording
 * of the menu.
 */
#include "support/SceneTest.h"

#include <gmock/gmock.h>

#include <map>

namespace {

using support::contains;

/// A control surface with an explosive attached, made through the menu alone.
class MenuTest : public support::PluginTest {
protected:
    MenuTest()
    {
        mel("CreateVorundMenu"); // A second call replaces the menu.
        for (const std::string& menu : texts("menu -q -itemArray VorundMenu")) {
            for (const std::string& item : texts("menu -q -itemArray " + menu))
                commands[text("menuItem -q -label " + item)] = text("menuItem -q -command " + item);
        }
        mel("nurbsPlane -name wall -axis 0 0 1 -width 4 -patchesU 4 -patchesV 4");
        choose("Create Control Surface", "wall");
        choose("Create Explosive");
        choose("Attach to Surface", "BombLocator1 wall");
    }

    // Selection and command go into one script, because the commands work on whatever is selected.
    // A label that no menu has makes at() throw, which fails the test.
    void choose(const std::string& label, const std::string& selection = "-clear")
    {
        mel("select " + selection + "; " + commands.at(label));
    }

    std::size_t count(const std::string& type) { return texts("ls -type " + type).size(); }
    bool isConnected(const std::string& name) { return !texts("listConnections " + name).empty(); }

    std::map<std::string, std::string> commands;
};

TEST_F(MenuTest, BuildsLayersExplosivesAndDamage)
{
    EXPECT_TRUE(isConnected("Explosive1.Clip"));
    choose("Detach from Surface", "Explosive1 wall");
    EXPECT_FALSE(isConnected("Explosive1.Clip"));
    mel("polyCube -name charge");
    choose("Make Selection Explosive", "charge");
    EXPECT_EQ(count("Explosive"), 2u);
    choose("Add Layer", "wall");
    EXPECT_TRUE(exists("wall_lyr2"));

    choose("Create Slab", "wall_lyr1");
    EXPECT_EQ(count("Slab"), 1u);
    // A new curve on each call, so no two sweeps share a rail. It runs straight from (0.5, 0) to
    // (0.5, 1) on the second layer.
    const auto rail = [&] { return text("curveOnSurface -degree 1 -uv 0.5 0 -uv 0.5 1 wall_lyr2_deformShape"); };
    choose("Create Round Sweep", rail());
    choose("Create Square Sweep", rail());
    mel("circle -name profile -degree 1");
    choose("Create Sweep from Profile", rail() + " profile");
    EXPECT_EQ(count("Sweep"), 3u);
    choose("Create Master Control");
    EXPECT_EQ(count("MasterControl"), 1u);
    play(1, 2);
}

TEST_F(MenuTest, WiresRigidBodies)
{
    choose("Create Slab", "wall_lyr1");
    choose("Create Solver");
    choose("Create Solver");
    choose("Set Current Solver", "VoSolv1");
    EXPECT_EQ(text("global string $VR_CURRENTRIGIDSOLVER; $VR_CURRENTRIGIDSOLVER"), "VoSolver1");
    choose("Attach Networks to Solver");
    EXPECT_TRUE(isConnected("DebrisSolver1.DebrisSolverInfo"));

    // polyCube leaves its cube selected, and gravity would attach itself to a selected object, so
    // the selection is cleared first.
    mel("polyCube -name ground; polyCube -name brick; select -clear; gravity -name grav;");
    choose("Make Collider", "ground");
    choose("Glue to Layer", "brick wall_lyr1");
    EXPECT_EQ(count("VoRigidBody"), 2u);
    EXPECT_EQ(count("GlueSolver"), 1u);
    choose("Attach Field", "wall_slab1 grav");
    EXPECT_EQ(count("VoField"), 1u);
    choose("Freeze Solvers");
    EXPECT_TRUE(get("VoSolver1.BlockFlag"));
    choose("Unfreeze Solvers");
    EXPECT_FALSE(get("VoSolver1.BlockFlag"));
    play(1, 2);
}

TEST_F(MenuTest, NoItemUsesACommandOrFlagThatDoesNotExist)
{
    // The selection will not suit every item, and complaints about that are let through. What
    // fails is an error that speaks of something not found or of a flag.
    for (const auto& [label, command] : commands) {
        mel("select wall_lyr1 wall; catch(eval(\"" + command + "\"));");
        EXPECT_THAT(takeErrors(), testing::Not(testing::ContainsRegex("Cannot find|[Ff]lag"))) << label;
    }
}

TEST_F(MenuTest, SaysWhatToSelect)
{
    EXPECT_TRUE(contains(melError("select wall; " + commands.at("Glue to Layer")), "then a layer"));
    // The order counts here: the wall comes first, where the explosive is expected.
    EXPECT_TRUE(contains(melError("select wall wall_lyr1; " + commands.at("Attach to Surface")), "is no explosive"));
}

} // namespace
