/*
 * Checks which nodes go when the thing they serve is deleted, and which connections are cut. The
 * first fixture wires impostor nodes by message, so that a single deletion can be judged without
 * real geometry; the tests on OrphansInAScene repeat the idea with the plug-in's own nodes and go
 * on playing afterwards. In both, an ordinary delete sets off the clean-up, except in the test
 * that calls cleanOrphanNodes itself.
 */
#include "commands/OrphanNodes.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

namespace {

/// A sound network of impostors, each held by transforms named after what they stand for.
class OrphanNodesTest : public support::SceneTest {
protected:
    OrphanNodesTest()
    {
        // The impostors have to be loaded first. They then hold the type names, the plug-in's own
        // types of those names are refused, and its clean-up works on the impostors.
        loadModule(buildFolder() / "lib/impostors.so");
        loadPlugin();
        // Creates the source on first mention, so a name used twice, such as damage, stands for
        // one node with two connections. A node that exists already, such as time1, is used as it
        // is.
        mel(R"(global proc link(string $source, string $plug) {
                   if (!`objExists $source`)
                       createNode transform -n $source;
                   connectAttr ($source + ".message") $plug;
               })");
        build();
    }

    // Each source is named so that its deletion tells one rule. The body hangs on the brick and
    // the glue on the body, which makes a chain; slab and sweep share the damage; the slab has a
    // second target besides its layer.
    void build()
    {
        mel(R"(createNode transform -n bystander;
               createNode VoRigidBody -n body;     link brick body.GeometryMatrix;
               createNode GlueSolver -n glue;      link body glue.InDetailInfo[2];
               createNode DebrisSolver -n debris;  link emitter debris.BakeInfo;
               createNode Slab -n slab;            link damage slab.BakeInfo;   link layer slab.TargetCG[0];
               createNode Sweep -n sweep;          link damage sweep.BakeInfo;  link rail sweep.TargetCG[0];
               createNode Explosive -n bomb;       link locator bomb.DevudMatrix;
               link pressure slab.TargetCG[1];)");
    }

    // Returns the names in the fixed order of this list, so the expected lists have to keep to it:
    // slab before sweep, for example.
    std::vector<std::string> missing()
    {
        std::vector<std::string> names = {"body", "glue", "debris", "slab", "sweep", "bomb"};
        std::erase_if(names, [&](const std::string& name) { return exists(name); });
        return names;
    }
};

TEST_F(OrphanNodesTest, ADeletionTakesAlongTheNodesThatItLeavesWithoutAPurpose)
{
    // The slab outlives the loss of pressure at TargetCG[1], but not that of layer at TargetCG[0],
    // even though pressure is then still connected. The brick takes two nodes along, as the glue
    // loses its last body.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"bystander", {}},   {"pressure", {}},    {"brick", {"body", "glue"}}, {"emitter", {"debris"}},
        {"layer", {"slab"}}, {"rail", {"sweep"}}, {"locator", {"bomb"}},       {"damage", {"slab", "sweep"}},
    };
    for (const auto& [deleted, orphans] : cases) {
        mel("delete " + deleted);
        EXPECT_EQ(missing(), orphans) << deleted;
        // The scene is built anew for each case. The link procedure and the loaded modules outlast
        // the new scene.
        mel("file -f -new");
        build();
    }
}

TEST_F(OrphanNodesTest, ThePassesRunOnceSoALateOrphanWaitsForTheNextDeletion)
{
    // The bomb goes because of the locator, but by then the bodies have been looked at, with the
    // bomb still feeding late. The next deletion, though unrelated, starts the passes again and
    // finds late without a source.
    mel("createNode VoRigidBody -n late; link bomb late.GeometryMatrix; link late glue.InDetailInfo[5];"
        "delete locator;");
    EXPECT_TRUE(exists("late"));
    mel("delete bystander");
    EXPECT_FALSE(exists("late"));
    EXPECT_THAT(missing(), testing::ElementsAre("bomb"));
}

TEST_F(OrphanNodesTest, GeometryLinksAreCutWhenHalfGoneOrIntermediate)
{
    // Element 0 has both its links and keeps them, although time1 is no shape. Element 1 loses its
    // matrix when gone is deleted, so its message is cut as well. Element 2 has both, but hidden
    // is an intermediate object, so both are cut.
    mel(R"(link sound body.GeometryShape[0].GeometryShapeMsg;  link time1 body.GeometryShape[0].GeometryShapeMatrix;
           link half body.GeometryShape[1].GeometryShapeMsg;   link gone body.GeometryShape[1].GeometryShapeMatrix;
           link sound body.GeometryShape[2].GeometryShapeMsg;  link hidden body.GeometryShape[2].GeometryShapeMatrix;
           setAttr hidden.intermediateObject 1;
           delete gone;)");
    EXPECT_EQ(sourceOf("body.GeometryShape[0].GeometryShapeMsg"), "sound.message");
    EXPECT_EQ(sourceOf("body.GeometryShape[0].GeometryShapeMatrix"), "time1.message");
    EXPECT_EQ(sourceOf("body.GeometryShape[1].GeometryShapeMsg"), "");
    EXPECT_EQ(sourceOf("body.GeometryShape[2].GeometryShapeMsg"), "");
    EXPECT_EQ(sourceOf("body.GeometryShape[2].GeometryShapeMatrix"), "");
}

TEST_F(OrphanNodesTest, ARepairCanSpareExplosivesAndUndoItsCuts)
{
    // Disconnecting is no deletion, so the bomb is left without a locator until the clean-up is
    // called by hand.
    mel("disconnectAttr locator.message bomb.DevudMatrix; link half body.GeometryShape[0].GeometryShapeMsg;");
    MDGModifier cuts;
    // The cuts are already made when the call returns; the modifier holds them so that undoIt can
    // connect them again.
    cleanOrphanNodes(OrphanedExplosives::Keep, cuts);
    EXPECT_TRUE(exists("bomb"));
    EXPECT_EQ(sourceOf("body.GeometryShape[0].GeometryShapeMsg"), "");
    cuts.undoIt();
    EXPECT_EQ(sourceOf("body.GeometryShape[0].GeometryShapeMsg"), "half.message");
}

using OrphansInAScene = support::PluginTest;

TEST_F(OrphansInAScene, EachPartOfAWallTakesItsOwnNodesAlong)
{
    const auto count = [&](const std::string& type) { return texts("ls -type " + type).size(); };
    sourceExample("rigid");
    play(1, 8);
    const std::pair<std::string, std::string> steps[] = {{"ground", "VoRigidBody"},
                                                         {"BombLocator1", "Explosive"},
                                                         {"wall_lyr1_deformShape", "Slab"},
                                                         {"wall_debEmit1", "DebrisSolver"}};
    int frame = 8;
    // The counts before and after tie each loss to its own deletion. The step to the next frame
    // evaluates what is left of the scene.
    for (const auto& [deleted, orphanType] : steps) {
        EXPECT_EQ(count(orphanType), 1u) << orphanType;
        mel("delete " + deleted);
        EXPECT_EQ(count(orphanType), 0u) << orphanType;
        goTo(++frame);
    }
    play(1, 3);
}

TEST_F(OrphansInAScene, AGlueSolverGoesWithItsLastBrick)
{
    mel(R"(nurbsPlane -name wall; blasthook -newblast; polyCube -name a; polyCube -name b;
           select -r a b; rbhook -glue wall_lyr1;)");
    play(1, 2);
    // The solver still holds the other brick and has to stay. Only the second deletion leaves it
    // without bodies.
    mel("delete a");
    EXPECT_EQ(texts("ls -type VoRigidBody").size(), 1u);
    EXPECT_EQ(texts("ls -type GlueSolver").size(), 1u);
    goTo(3);
    mel("delete b");
    EXPECT_THAT(texts("ls -type VoRigidBody"), testing::IsEmpty());
    EXPECT_THAT(texts("ls -type GlueSolver"), testing::IsEmpty());
    play(1, 2);
}

} // namespace
