/*
 * Plays small scenes built with MEL commands and compares the exact points of the wall and its
 * debris between runs. A test keeps one take() as its reference, changes or rebuilds the network,
 * then expects another take() to equal it. The menu test builds its scene through choose()
 * instead, which needs the menu to exist already.
 */
#include "commands/HookTest.h"

namespace {

class WorkflowTest : public HookScene {
protected:
    /// Plays from the start, and gives the points of the wall and its debris at the end.
    std::vector<MPoint> take()
    {
        // Playing comes first because the meshes are read as the last frame leaves them.
        play(1, 10);
        std::vector<MPoint> points = meshPoints("wall_dmgShape1");
        std::ranges::copy(meshPoints("wall_primDebShape1"), std::back_inserter(points));
        return points;
    }

    /// Runs the command of the menu item with that label.
    void choose(const std::string& label)
    {
        // The first item with the label wins, whichever menu holds it.
        for (const std::string& menu : texts("menu -q -itemArray VorundMenu"))
            for (const std::string& item : texts("menu -q -itemArray " + menu))
                if (text("menuItem -q -label " + item) == label)
                    return mel(text("menuItem -q -command " + item));
        // FAIL() returns without a value, so this method has to be void; the calling test carries
        // on after the failure.
        FAIL() << "No menu item " << label;
    }
};

TEST_F(WorkflowTest, ARewindAndARedoneNetworkRepeatTheRun)
{
    // Taken before anything is built, as the state that undoing must get back to.
    const Inventory bare = inventory();
    mel("flushUndo");
    makeSlab();
    makeBomb();
    const std::vector<MPoint> first = take();
    EXPECT_GT(get("DebrisSolver1.NumPrimaryDebris"), 0);
    EXPECT_TRUE(take() == first);

    int steps = 0;
    // Counts the undos so that exactly as many redos follow; the limit of 100 ends the loop if the
    // scene never gets back to its bare state.
    for (; inventory() != bare && steps < 100; ++steps)
        mel("undo");
    // Time moves while the network is undone, so the redone nodes cannot rely on the frame they
    // were left at.
    play(1, 2);
    while (steps-- > 0)
        mel("redo");
    EXPECT_TRUE(take() == first);
}

TEST_F(WorkflowTest, DeletingALayerOrABombLeavesTheRestPlaying)
{
    makeSlab();
    makeBomb();
    const std::vector<MPoint> alone = take();
    mel("currentTime 1; blasthook -addblast wall; damagehook -slab; explosivehook -default;"
        "explosivehook -attach Explosive2 wall");
    drawRail("0.5", "wall_lyr2");
    mel("damagehook -defaultsweep 0");
    play(1, 5);

    mel("delete wall_lyr2; delete BombLocator2");
    // None of these is deleted by name above; they have to go along with the layer or the locator.
    for (const char* orphan : {"wall_slab2", "wall_sweep1", "DebrisSolver2", "Explosive2"})
        EXPECT_FALSE(exists(orphan)) << orphan;
    EXPECT_TRUE(take() == alone);
}

TEST_F(WorkflowTest, TheMenuAloneBuildsAScene)
{
    mel("source CreateVorundMenu; CreateVorundMenu; select -r wall");
    choose("Create Control Surface");
    choose("Create Slab");
    choose("Debris as Rigid Bodies");
    EXPECT_EQ(get("DebrisSolver1.SolverOption"), 1);
    choose("Debris as Particles");
    choose("Create Explosive");
    mel("move 0 3 -2; select -add wall");
    choose("Attach to Surface");
    choose("Create Master Control");
    // The points are not needed here; the run is what brings the debris count up to date.
    take();
    EXPECT_GT(get("DebrisSolver1.NumPrimaryDebris"), 0);
    choose("Detach from Surface");
    take();
    EXPECT_EQ(get("DebrisSolver1.NumPrimaryDebris"), 0);

    mel("select -r wall");
    choose("Record");
    EXPECT_EQ(get("wall_devudData1.RecordFlag"), 1);
    choose("Off");
    choose("Add Layer");
    const std::string rail = drawRail("0.5", "wall_lyr2");
    choose("Create Round Sweep");
    mel("circle -n ring -ch 0; select -r " + rail + " ring");
    choose("Change Sweep Profile");
    choose("Select Sweep Profile");
    EXPECT_THAT(selection(), ElementsAre("ring"));
}

} // namespace
