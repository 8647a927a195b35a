/*
 * Tests the commands that make rigid solvers, glue pieces to a surface, turn geometry into
 * colliders, link force fields and merge solvers. Most tests build a small scene from walls and
 * bricks, run a command and then check which plug feeds which, since the order of array slots
 * decides which piece gets which result. Undo and redo are checked on the same wires. A few tests
 * play the scene and judge by positions instead, to prove that the wiring moves things as it
 * should. Nodes are named by number in the order they are made, so the order of calls in a test
 * fixes the names it checks.
 */
#include "support/SceneTest.h"

#include <gmock/gmock.h>

namespace {

using support::contains;
using support::isNear;
using testing::ElementsAre;
using testing::IsEmpty;

// Starts each test at frame 1 of a range of 72 frames, long enough for a brick or debris to fall
// and settle.
class RigidCommands : public support::PluginTest {
protected:
    RigidCommands() { mel("playbackOptions -ast 1 -min 1 -max 72 -aet 72 -by 1; currentTime 1"); }

    /// A control surface of 4 by 4 in the plane z = 0, whose layer is <name>_lyr1.
    void addWall(const std::string& name)
    {
        // The wall is selected by name before blasthook, which works on the selection.
        mel("nurbsPlane -name " + name + " -pivot 0 2 0 -axis 0 0 1 -width 4 -patchesU 4 -patchesV 4 -ch 0;" +
            "select -r " + name + "; blasthook -newblast");
    }

    void addBrick(const std::string& name, const std::string& position = "0 2 0")
    {
        mel("polyCube -name " + name + " -width 0.5 -height 0.5 -depth 0.5 -ch 0; move " + position + " " + name);
    }

    /// Glues a new brick that lets go at frame 3 for the rigid solver, and gives its VoRigidBody.
    std::string glueBrick(const std::string& name, const std::string& wall, const std::string& position = "0 2 0")
    {
        addBrick(name, position);
        mel("select -r " + name + "; rbhook -glue " + wall + "_lyr1");
        // Takes the body listed last as the new one, which holds as long as the numbers in the
        // names rise in the order of the list.
        const std::string body = texts("ls -type VoRigidBody").back();
        set(body + ".SnapOption", 2);
        set(body + ".SnapTime", 2);
        set(body + ".SolverOption", 1);
        return body;
    }

    MVector positionOf(const std::string& name) { return vector("xform -q -ws -t " + name); }
    std::vector<std::string> nodesOf(const std::string& type) { return texts("ls -type " + type); }
    std::string solverInGlobal() { return text("$VR_CURRENTRIGIDSOLVER"); }

    /// Each row is a source and its destination.
    void expectWires(std::initializer_list<std::pair<const char*, const char*>> wires)
    {
        // An empty source means that nothing may be connected to the destination.
        for (const auto& [source, destination] : wires)
            EXPECT_EQ(sourceOf(destination), source) << destination;
    }
};

TEST_F(RigidCommands, ANewSolverBecomesCurrentAndIsUndone)
{
    // Two calls, so VoSolver1 exists but is no longer current. Each solver is a shape below a
    // transform of its own, here VoSolv2.
    mel("rbhook -new; rbhook -newsolver");
    EXPECT_EQ(sourceOf("VoSolv2|VoSolver2.Time"), "time1.outTime");
    EXPECT_EQ(get("VoSolver2.template"), 1);
    EXPECT_EQ(integer("getAttr -lock VoSolv2.translate"), 1);
    EXPECT_EQ(solverInGlobal(), "VoSolver2");
    EXPECT_EQ(get("VoSolver1.CurrentSolverFlag"), 0);
    EXPECT_EQ(get("VoSolver2.CurrentSolverFlag"), 1);

    mel("undo");
    EXPECT_FALSE(exists("VoSolv2"));
    mel("redo");
    EXPECT_EQ(sourceOf("VoSolver2.Time"), "time1.outTime");

    // Makes VoSolver3 and chooses VoSolver1 in the same call; the choice wins over the new solver.
    mel("rbhook -new -set VoSolver1");
    EXPECT_EQ(solverInGlobal(), "VoSolver1");
    EXPECT_EQ(get("VoSolver3.CurrentSolverFlag"), 0);
}

// The solver reads the global by printing it, and Maya's print returns nothing: the flag decides, whatever the
// global names, and the global then names the solver chosen.
TEST_F(RigidCommands, TheFlagChoosesTheSolverThenTheLastWhateverTheGlobalSays)
{
    mel("rbhook -new; rbhook -new; rbhook -new");
    // Each row gives the name in the global, whether VoSolver2 carries the flag, and the solver
    // expected. Without a flag the last solver is taken, so the third row gives VoSolver3. A
    // global that names a missing node, or one that is no solver, changes nothing.
    const struct {
        const char* global;
        bool secondIsFlagged;
        const char* expected;
    } cases[] = {{"VoSolver1", true, "VoSolver2"},
                 {"gone", true, "VoSolver2"},
                 {"", false, "VoSolver3"},
                 {"time1", true, "VoSolver2"}};
    for (const auto& [global, secondIsFlagged, expected] : cases) {
        // The flags are set anew for each row, because the command of the row before has moved
        // them.
        for (const std::string& solver : nodesOf("VoSolver"))
            set(solver + ".CurrentSolverFlag", secondIsFlagged && solver == "VoSolver2");
        mel("$VR_CURRENTRIGIDSOLVER = \"" + std::string(global) + "\"; rbhook -attachsolver");
        EXPECT_EQ(solverInGlobal(), expected);
        for (const std::string& solver : nodesOf("VoSolver"))
            EXPECT_EQ(get(solver + ".CurrentSolverFlag"), solver == expected) << solver;
    }
}

TEST_F(RigidCommands, WrongNamesFailAndMakeNothing)
{
    addWall("wall");
    addWall("lost");
    addBrick("brick");
    // Cuts the wall "lost" off from its source surface, so that its layer exists but cannot be
    // glued to. The slab and the field are there for the calls that name a real node of the wrong
    // kind.
    mel("disconnectAttr lostShape.worldSpace[0] lost_devudSurf1.Source;"
        "select -r wall_lyr1; damagehook -slab; select -clear; gravity -name grav; select -r brick");
    const std::vector<std::string> before = texts("ls");
    for (const std::string call : {"-setsolver wall", "-glue nobody", "-glue wall", "-glue time1", "-glue lost_lyr1",
                                   "-setgluesolver nobody 1", "-attachfield nobody grav", "-attachfield brick grav",
                                   "-attachfield wall_slab1 brick", "-detachfield wall_slab1 nobody"}) {
        EXPECT_TRUE(contains(melError("rbhook " + call), call));
        // The whole list of nodes is compared, so a solver or group left over from a failed call
        // would be caught.
        EXPECT_EQ(texts("ls"), before) << call;
    }
    EXPECT_TRUE(contains(takeOutput(), "ERROR: Solver Not Found. \n"));

    // These have nothing to do and succeed: no flags, no solvers to merge, a field that was never
    // attached and a brick that is not glued.
    mel("rbhook; rbmerge; rbhook -detachfield wall_slab1 grav; rbhook -setgluesolver brick 1");
    EXPECT_EQ(texts("ls"), before);
    // An empty selection is told in the output and is no error.
    for (const std::string flag : {"-external", "-glue wall_lyr1"}) {
        mel("select -clear; rbhook " + flag);
        EXPECT_TRUE(contains(takeOutput(), flag + ": nothing to do"));
    }
}

TEST_F(RigidCommands, BlockingIsUndoneAndRedoneWithTheNodeStates)
{
    addWall("wall");
    glueBrick("brick", "wall");
    mel("select -r wall_lyr1; damagehook -slab; setAttr brick.nodeState 1; setAttr wall_slab1.nodeState 1");
    // Writes ten plugs as ten digits: three node states, four block flags and three active flags.
    const auto state = [&] {
        std::string digits;
        for (const char* plug :
             {"brick.nodeState", "wall_slab1.nodeState", "VoSolver1.nodeState", "VoSolver1.BlockFlag",
              "DebrisSolver1.BlockFlag", "GlueSolver1.BlockFlag", "VoRigidBody1.BlockFlag", "wall_debEmit1.ActiveFlag",
              "wall_dmgObj1.ActiveFlag", "GlueObject1.ActiveFlag"})
            digits += std::to_string(static_cast<int>(get(plug)));
        return digits;
    };
    // The brick and the slab start with node state 1, set above.
    const char* const original = "1100000111";
    // Blocking sets the brick and the solver to state 2, raises the block flags and clears the
    // active flags. The slab keeps its 1.
    const char* const frozen = "2121111000";
    // Unblocking gives the brick 0 and not its former 1. That number comes back through undo
    // alone, as the second step shows.
    const char* const running = "0100000111";
    for (const auto& [step, expected] : {std::pair{"rbhook -block true", frozen},
                                         {"undo", original},
                                         {"redo", frozen},
                                         {"rbhook -b false", running},
                                         {"undo", frozen},
                                         {"redo", running}}) {
        mel(step);
        EXPECT_EQ(state(), expected) << step;
    }
}

TEST_F(RigidCommands, AttachingAndMergingLeaveOtherNodeStatesAlone)
{
    addWall("wall");
    mel("rbhook -new; rbhook -new; setAttr wall.nodeState 1; setAttr wall_devudSurf1.nodeState 2");
    for (const char* call : {"rbhook -aos wall_lyr1", "rbhook -as", "rbmerge"}) {
        // Put back before each call, since each of the three has to reset this state and this flag
        // by itself.
        mel("setAttr DebrisSolver1.nodeState 2; setAttr wall_debEmit1.ActiveFlag 0");
        mel(call);
        EXPECT_EQ(get("wall.nodeState"), 1) << call;
        EXPECT_EQ(get("wall_devudSurf1.nodeState"), 2) << call;
        EXPECT_EQ(get("time1.nodeState"), 0) << call;
        EXPECT_EQ(get("DebrisSolver1.nodeState"), 0) << call;
        EXPECT_EQ(get("wall_debEmit1.ActiveFlag"), 1) << call;
    }
}

TEST_F(RigidCommands, AttachesWhatHasNoSolverYet)
{
    for (const char* wall : {"a", "b", "c"})
        addWall(wall);
    glueBrick("first", "a");
    glueBrick("second", "a");
    // Deleting the solver leaves the pieces and the debris without one. The two names of wall b
    // lead to the same debris, which must be attached once.
    mel("delete VoSolv1; rbhook -aos b_lyr1 b_primDebShape1 second");
    expectWires({{"DebrisSolver2.DebrisSolverInfo", "VoSolver1.DebrisNodeInfo[0]"},
                 {"VoSolver1.DebrisEmitInfo[0]", "b_debEmit1.DebrisSolverInfo"},
                 {"GlueSolver1.OutDetailInfo[1]", "VoSolver1.InDetailInfo[0]"},
                 {"VoSolver1.OutDetailInfo[0]", "GlueObject2.InDetailInfo"},
                 {"", "a_debEmit1.DebrisSolverInfo"}});

    // Attaches what is left, behind what is there already: a in slot 1, c in slot 2, and the first
    // brick in slot 1. The last wire shows that the second brick is not attached again.
    mel("rbhook -attachsolver");
    expectWires({{"VoSolver1.DebrisEmitInfo[1]", "a_debEmit1.DebrisSolverInfo"},
                 {"DebrisSolver3.DebrisSolverInfo", "VoSolver1.DebrisNodeInfo[2]"},
                 {"GlueSolver1.OutDetailInfo[0]", "VoSolver1.InDetailInfo[1]"},
                 {"", "VoSolver1.InDetailInfo[2]"}});
    EXPECT_EQ(get("DebrisSolver1.SolverOption"), 0);
    mel("undo");
    // The undo takes back this call, so wall a and the first brick are loose again.
    expectWires({{"", "a_debEmit1.DebrisSolverInfo"}, {"", "GlueObject1.InDetailInfo"}});
}

TEST_F(RigidCommands, SaysWhyAnObjectCannotBeAttachedAndAttachesTheRest)
{
    addWall("wall");
    addBrick("loose");
    mel("createNode DebrisSolver -name bare; createNode VoRigidBody -name body");
    // The bad names come first and the good one last, so the layer is attached only if the command
    // goes on after each failure. It still ends in an error.
    EXPECT_TRUE(contains(melError("rbhook -aos nobody loose bare body wall_lyr1"), "-attachObjectToSolver"));
    const std::string output = takeOutput();
    for (const char* line : {"ERROR: nobody  Not Found! \n", "ERROR: loose has no GlueSolverNode or DebrisNode \n",
                             "ERROR: bare missing bake node \n", "ERROR: body not connected to VoGlueSolverNode \n"})
        EXPECT_TRUE(contains(output, line));
    EXPECT_EQ(sourceOf("wall_debEmit1.DebrisSolverInfo"), "VoSolver1.DebrisEmitInfo[0]");

    // Attaching twice does not fail; it is told in the output.
    mel("rbhook -aos wall_lyr1");
    EXPECT_TRUE(contains(takeOutput(), "ERROR: wall_lyr1 already connected to Solver \n"));
}

TEST_F(RigidCommands, OnlyPlainGeometryBecomesACollider)
{
    addWall("wall");
    for (const char* name : {"ground", "left", "right", "marked", "other"})
        addBrick(name);
    // Of the selection, just ground and pair qualify. The control surface, the brick with a
    // locator below it, the empty transform and the bare shape get no body.
    mel("group -name pair left right; createNode locator -parent marked; createNode transform -name empty;"
        "select -r wall marked empty otherShape ground pair; rbhook -external");
    EXPECT_THAT(nodesOf("VoRigidBody"), ElementsAre("VoRigidBody1", "VoRigidBody2"));
    EXPECT_EQ(get("VoRigidBody1.ActiveFlag"), 0);
    mel("undo");
    EXPECT_THAT(nodesOf("VoRigidBody"), IsEmpty());
    EXPECT_THAT(nodesOf("VoSolver"), IsEmpty());
    mel("redo");
    // The group becomes one body with a slot per shape, so the second brick lies in slot 1. Its
    // own matrix places it within the group, while the body as a whole follows a world matrix.
    expectWires({{"ground.worldMatrix[0]", "VoRigidBody1.GeometryMatrix"},
                 {"rightShape.message", "VoRigidBody2.GeometryShape[1].GeometryShapeMsg"},
                 {"right.matrix", "VoRigidBody2.GeometryShape[1].GeometryShapeMatrix"},
                 {"time1.outTime", "VoRigidBody2.Time"},
                 {"VoRigidBody2.RigidBodyInfo", "VoSolver1.ExtRigidBodyInfo[1]"}});

    // Ground has its body already and is passed over, while the group gets another, so one new
    // body is made and not two.
    mel("select -r ground pair; rbhook -ext");
    EXPECT_EQ(sourceOf("VoRigidBody3.GeometryMatrix"), "pair.worldMatrix[0]");
    EXPECT_FALSE(exists("VoRigidBody4"));

    // With both flags in one call the reset is done and nothing is glued.
    mel("select -r other; rbhook -reset false -glue wall_lyr1");
    EXPECT_EQ(get("VoRigidBody3.ResetFlag"), 0);
    EXPECT_THAT(nodesOf("GlueSolver"), IsEmpty());
}

TEST_F(RigidCommands, GluesPiecesToALayer)
{
    addWall("myObjects");
    addBrick("a", "1 2 0");
    addBrick("b");
    addBrick("c");
    // The wall and its layer are selected too and have to be passed over. The command returns the
    // new controls, in the order of the pieces.
    EXPECT_THAT(texts("select -r myObjects myObjects_lyr1 a b; rbhook -glue myObjects_lyr1"),
                ElementsAre("myObjects_gObj1", "myObjects_gObj2"));
    mel("undo");
    EXPECT_TRUE(exists("|a"));
    EXPECT_THAT(nodesOf("GlueSolver"), IsEmpty());
    mel("redo");
    EXPECT_TRUE(exists("|myObjects|myObjects_lyr1|myObjects_gObjects1|myObjects_gObj2|b"));
    // The particles must not inherit the transform of the wall, or they would be moved by it a
    // second time.
    EXPECT_EQ(get("myObjects_gParticle1.it"), 0);
    expectWires({{"myObjectsShape.worldSpace[0]", "GlueSolver1.SourceCG"},
                 {"myObjects_lyr1_pressureShape.worldSpace[0]", "GlueSolver1.TargetCG[1]"},
                 {"myObjects_gParticleShape1.event", "GlueSolver1.ParticleEvent"},
                 {"b.rotatePivot", "VoRigidBody2.GeometryShapeRotPivot"},
                 {"VoRigidBody2.RigidBodyInfo", "GlueSolver1.InDetailInfo[1]"},
                 {"VoSolver1.OutDetailInfo[1]", "GlueObject2.InDetailInfo"},
                 {"myObjects_devudData1.RecordIndex[2]", "GlueObject2.RecordIndex"},
                 {"GlueObject2.OutRotate", "myObjects_gObj2.rotate"}});
    play(1, 2);
    // Gluing puts the piece below a control that the solver drives, and it must not jump when
    // playback starts.
    EXPECT_TRUE(isNear(positionOf("a"), {1, 2, 0}, 1e-4));

    // Neither the group of the earlier pieces nor the piece a, glued already, is glued again. The
    // group takes the new name, while the old control below it keeps its own.
    EXPECT_THAT(texts("select -r myObjects_gObjects1 a c; rbhook -name more -glue myObjects_lyr1"),
                ElementsAre("more_gObj1"));
    EXPECT_TRUE(exists("more_gObjects1|myObjects_gObj1"));
    EXPECT_EQ(sourceOf("GlueSolver1.InDetailInfo[2]"), "VoRigidBody3.RigidBodyInfo");
}

TEST_F(RigidCommands, ANewPieceTakesOverTheSlotOfADeletedBody)
{
    addWall("wall");
    addWall("other");
    glueBrick("a", "wall");
    glueBrick("b", "wall");
    glueBrick("c", "other");
    // Frees slot 0 of the glue solver, as when the body is deleted, so that the next piece can
    // take it.
    mel("disconnectAttr VoRigidBody1.RigidBodyInfo GlueSolver1.InDetailInfo[0]");
    glueBrick("d", "wall");
    // The new piece reuses slot 0 in the glue solver but gets a fresh slot, 3, in VoSolver1. The
    // old piece loses its links in both, or two pieces would answer to one result.
    expectWires({{"GlueSolver1.OutTranslate[0]", "GlueObject4.InTranslate"},
                 {"GlueSolver1.OutDetailInfo[0]", "VoSolver1.InDetailInfo[3]"},
                 {"", "GlueObject1.InTranslate"},
                 {"", "VoSolver1.InDetailInfo[0]"}});

    // Naming a layer switches the pieces glued to it and leaves the brick on the other wall as it
    // was.
    mel("rbhook -setgluesolver wall_lyr1 0");
    EXPECT_EQ(get("VoRigidBody4.SolverOption"), 0);
    EXPECT_EQ(get("VoRigidBody3.SolverOption"), 1);
}

TEST_F(RigidCommands, ABodyIsLinkedToTheFieldOfItsOwnSolver)
{
    addWall("wall");
    glueBrick("a", "wall");
    glueBrick("b", "wall");
    mel("rbhook -new");
    glueBrick("c", "wall");
    addBrick("rock");
    // Maya's field commands act on what is selected, and a new field is selected itself, so the
    // selection is cleared before each.
    mel("select -r rock; rbhook -external; select -clear; gravity -name grav; select -clear; uniform -name wind;"
        "rbhook -af VoRigidBody1 grav; rbhook -af VoRigidBody2 grav; rbhook -af VoRigidBody2 wind");
    // The second round must add no further link, which the last wire below checks at slot 1.
    for (int repeat = 0; repeat < 2; ++repeat)
        mel("rbhook -attachfield VoRigidBody4 grav");
    // One node for each pair of field and solver: grav and wind with VoSolver1, grav with
    // VoSolver2.
    EXPECT_EQ(nodesOf("VoField").size(), 3u);
    expectWires({{"VoRigidBody2.RigidBodyID", "VoField1.InRigidBodyIDs[1]"},
                 {"VoRigidBody2.RigidBodyID", "VoField2.InRigidBodyIDs[0]"},
                 {"VoField2.OutRigidBodyIDs", "VoSolver1.FieldRigidBodyIDs[1]"},
                 {"grav.outputForce[1]", "VoField3.FieldForce"},
                 {"VoSolver2.FieldOutputData[0]", "VoField3.FieldData"},
                 {"", "VoField1.InRigidBodyIDs[2]"},
                 {"", "VoField3.InRigidBodyIDs[1]"}});

    // Body 2 leaves the wind but stays linked to grav, as the third wire shows.
    mel("rbhook -detachfield VoRigidBody4 grav; rbhook -df VoRigidBody2 wind");
    expectWires({{"", "VoField3.InRigidBodyIDs[0]"},
                 {"", "VoField2.InRigidBodyIDs[0]"},
                 {"VoRigidBody2.RigidBodyID", "VoField1.InRigidBodyIDs[1]"}});
    mel("undo");
    EXPECT_EQ(sourceOf("VoField2.InRigidBodyIDs[0]"), "VoRigidBody2.RigidBodyID");
}

TEST_F(RigidCommands, ASlabWithoutASolverIsLinkedOnce)
{
    addWall("wall");
    // The slab has no solver here, so its id is linked without one. The repeated call must not
    // make a second node or a second link.
    mel("select -r wall_lyr1; damagehook -slab; select -clear; gravity -name grav;"
        "rbhook -af wall_slab1 grav; rbhook -af wall_slab1 grav");
    EXPECT_THAT(nodesOf("VoField"), ElementsAre("VoField1"));
    EXPECT_EQ(sourceOf("VoField1.InRigidBodyIDs[0]"), "wall_slab1.RBID");
    mel("rbhook -df wall_slab1 grav");
    EXPECT_EQ(sourceOf("VoField1.InRigidBodyIDs[0]"), "");
}

TEST_F(RigidCommands, AFieldAcceleratesOnlyTheBodiesAttachedToIt)
{
    addWall("wall");
    const std::string pulled = glueBrick("pulled", "wall", "-1 2 0");
    glueBrick("free", "wall", "1 2 0");
    // Attenuation 0 keeps the force the same at any distance, so the expected acceleration is
    // simply 9.8 downwards.
    mel("select -clear; gravity -name grav -magnitude 9.8 -attenuation 0 -dx 0 -dy -1 -dz 0;"
        "rbhook -attachfield " +
        pulled + " grav");
    // From the second difference of the heights at three frames, half a second apart.
    const auto accelerationOf = [&](const char* brick) {
        // Playing from frame 1 starts the simulation afresh. Both bricks let go at frame 3, so all
        // three heights, at frames 10, 22 and 34, are taken in free flight.
        play(1, 10);
        const double first = positionOf(brick).y;
        play(11, 22);
        const double second = positionOf(brick).y;
        play(23, 34);
        // (y3 - 2 * y2 + y1) / h^2 with h = 0.5, hence 0.25. The speed at the start cancels out,
        // so it need not be known.
        return (positionOf(brick).y - 2 * second + first) / 0.25;
    };
    EXPECT_NEAR(accelerationOf("pulled"), -9.8, 0.1);
    EXPECT_NEAR(accelerationOf("free"), 0, 1e-3);
    mel("rbhook -detachfield " + pulled + " grav");
    EXPECT_NEAR(accelerationOf("pulled"), 0, 1e-3);
}

TEST_F(RigidCommands, MergesEveryLinkIntoTheFirstSolver)
{
    addWall("a");
    glueBrick("first", "a");
    // Everything so far is attached to VoSolver1 before VoSolver2 becomes current, so later
    // objects go to the second solver.
    mel("rbhook -attachsolver; rbhook -newsolver");
    addWall("b");
    // Piece 1 of its GlueSolver, but piece 0 of its VoSolver.
    glueBrick("second", "a");
    glueBrick("third", "b");
    addBrick("ground");
    mel("select -r ground; rbhook -as -ext; select -clear; gravity -name grav;"
        "rbhook -af VoRigidBody1 grav; rbhook -af VoRigidBody3 grav; rbmerge");

    EXPECT_THAT(nodesOf("VoSolver"), ElementsAre("VoSolver1"));
    // The solver shape goes but its transform stays, and so does the body of the ground.
    EXPECT_TRUE(exists("VoSolv2") && exists("VoRigidBody4"));
    // After the merge a piece has the same slot in both solvers. The second brick moves from slot
    // 1 to slot 2 of GlueSolver1, to match slot 2 of VoSolver1, and the third has slot 3 in both.
    // A mismatch would give a piece the motion of another.
    expectWires({{"DebrisSolver2.DebrisSolverInfo", "VoSolver1.DebrisNodeInfo[1]"},
                 {"VoSolver1.DebrisEmitInfo[1]", "b_debEmit1.DebrisSolverInfo"},
                 {"VoSolver1.OutDetailInfo[0]", "GlueObject1.InDetailInfo"},
                 {"VoRigidBody2.RigidBodyInfo", "GlueSolver1.InDetailInfo[2]"},
                 {"GlueSolver1.OutDetailInfo[2]", "VoSolver1.InDetailInfo[2]"},
                 {"GlueSolver1.OutRotate[2]", "GlueObject2.InRotate"},
                 {"GlueSolver2.OutTranslate[3]", "GlueObject3.InTranslate"},
                 {"VoSolver1.OutDetailInfo[3]", "GlueObject3.InDetailInfo"},
                 {"VoSolver1.FieldOutputData[1]", "VoField2.FieldData"},
                 {"VoField2.FieldForce", "VoSolver1.FieldInputData[1]"},
                 {"", "VoSolver1.ExtRigidBodyInfo[0]"}});
}

TEST_F(RigidCommands, PiecesOfMergedSolversCollide)
{
    addWall("wall");
    addWall("other");
    set(glueBrick("shelf", "wall", "0 1 0") + ".SnapOption", 0);
    // From here on new pieces belong to VoSolver2, so the two bricks cannot meet until the merge.
    mel("rbhook -newsolver");
    set(glueBrick("falling", "other", "0 2 0") + ".Bounciness", 0);
    mel("setAttr VoSolver1.GravityFlag 1; setAttr VoSolver2.GravityFlag 1");
    play(1, 40);
    // Falls past the shelf, which stands at height 1.
    EXPECT_LT(positionOf("falling").y, 0);

    mel("rbmerge");
    play(1, 40);
    // The bricks are 0.5 high: the top of the shelf is at 1 + 0.25, and the falling brick rests
    // with its centre 0.25 above that, at 1.5.
    EXPECT_NEAR(positionOf("falling").y, 1.5, 0.1);
}

TEST_F(RigidCommands, DebrisOfAMergedSolverLandsOnTheOthersPieces)
{
    addWall("other");
    // The shelf never lets go, as its SnapOption is 0. It is attached before the new solver is
    // made, so it stays with VoSolver1 and the wall below goes to VoSolver2.
    mel("polyCube -name shelf -width 40 -height 2 -depth 40 -ch 0; move 0 -2 0 shelf; rbhook -glue other_lyr1;"
        "setAttr VoRigidBody1.SnapOption 0; rbhook -attachsolver; rbhook -newsolver");
    addWall("wall");
    mel("select -r wall_lyr1; damagehook -slab; setAttr wall_slab1.Thickness 0.3; setAttr wall_slab1.DebrisDamping "
        "0.05;"
        "explosivehook -default; move 0 2 -2; setAttr Explosive1.Magnitude 12; setAttr Explosive1.Size 3;"
        "explosivehook -attach Explosive1 wall; rbhook -attachsolver; blasthook -setdebrissolver wall_lyr1 1;"
        "setAttr VoSolver1.GravityFlag 1; setAttr VoSolver2.GravityFlag 1");
    const auto lowestDebris = [&] {
        play(1, 48);
        // The bounding box comes as the smallest and largest x, then y, then z, so index 2 is the
        // lowest y.
        return numbers("polyEvaluate -boundingBox wall_primDebShape1")[2];
    };
    EXPECT_LT(lowestDebris(), -5);
    mel("rbmerge");
    // The shelf is 2 high and centred at -2, so its top, where the debris comes to lie, is at -1.
    EXPECT_NEAR(lowestDebris(), -1, 0.25);
}

TEST_F(RigidCommands, AMergeThatLosesALinkFinishesAndFails)
{
    addWall("wall");
    // The lock makes Maya refuse the one link that has to move to VoSolver1.
    mel("rbhook -new; rbhook -new -as; setAttr -lock true VoSolver1.DebrisNodeInfo[0]");
    EXPECT_TRUE(contains(melError("rbmerge"), "refused"));
    // The merge runs to its end all the same: the second solver is gone and the first is not left
    // blocked.
    EXPECT_FALSE(exists("VoSolver2"));
    EXPECT_EQ(get("VoSolver1.BlockFlag"), 0);
}

TEST_F(RigidCommands, TheRestPlaysOnWhenNodesAreDeleted)
{
    addWall("wall");
    // The count of bodies names the bricks brick1 to brick3, as each turn adds one.
    for (const char* position : {"-1 2 0", "0 2 0", "1 2 0"})
        glueBrick("brick" + std::to_string(nodesOf("VoRigidBody").size() + 1), "wall", position);
    mel("setAttr VoSolver1.GravityFlag 1; select -clear; gravity -name grav; rbhook -af VoRigidBody2 grav");
    // One part of the rig goes in each round, and the losses add up. None of them belongs to
    // brick3, which must go on falling.
    for (const std::string doomed : {"brickShape1", "brick2", "grav", "wall_gObj1"}) {
        // The node is deleted in the middle of a run. The scene then plays on from there, and once
        // more from the start.
        play(1, 8);
        mel("delete " + doomed);
        play(9, 10);
        play(1, 24);
        EXPECT_LT(positionOf("brick3").y, 0) << doomed;
    }
    // These take away what brick3 itself depends on, so no position is checked, just that the
    // scene still plays.
    for (const std::string doomed : {"VoSolv1", "wall_gParticle1", "wall_lyr1"}) {
        mel("delete " + doomed);
        play(1, 8);
    }
}

} // namespace
