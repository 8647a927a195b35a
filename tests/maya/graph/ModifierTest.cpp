/*
 * Exercises MDGModifier and MDagModifier, together with the scene's undo queue, on small graphs of
 * transforms and Probe nodes. The tests queue steps, run doIt and undoIt, sometimes repeatedly or
 * out of order, and then read names, values and connections back through the GraphTest helpers.
 * Several compare Probe::alive with what the scene lists, because an undone node leaves the scene
 * while its modifier still keeps it. The later tests cover deletion by any route: restored order,
 * the delete condition, and nodes that refuse to be deleted or renamed.
 */
#include "Probe.h"

#include <maya/MConditionMessage.h>
#include <maya/MDagModifier.h>
#include <maya/MFnDagNode.h>
#include <maya/MGlobal.h>
#include <maya/MItDependencyNodes.h>
#include <maya/MPlugArray.h>

#include <algorithm>
#include <functional>

namespace {

using support::contains;

class ModifierTest : public GraphTest {
protected:
    // Compares handles instead of names, so it also answers for a node that is pending, undone or
    // deleted. The walk stops early only on a match, hence not being done at the end means found.
    static bool isListed(const MObject& node)
    {
        MItDependencyNodes walk;
        while (!walk.isDone() && walk.item() != node)
            walk.next();
        return !walk.isDone();
    }
};

TEST_F(ModifierTest, ANodeWorksBeforeDoItAndIsTheSameAfterRedo)
{
    MDagModifier modifier;
    const MObject group = modifier.createNode("transform");
    const MObject child = modifier.createNode("transform", group);
    const MObject made = modifier.MDGModifier::createNode("probe");
    MFnDependencyNode(group).setName("piece#");
    // Numbers are handed out before doIt: the pending group already holds piece1, so the same
    // pattern gives its child piece2.
    EXPECT_EQ(MFnDependencyNode(child).setName("piece#"), "piece2");
    // This mesh goes straight into the scene, under a parent that is still pending. It has to
    // appear and vanish with that parent, as the checks in the loop show.
    host::scene().createNode("mesh", "direct", host::objectAs<host::Node>(child));
    // The value is set while the node is pending and has to survive each undo: in = 4 makes out =
    // 5, which piece2.tx reads in both rounds.
    MPlug(made, Probe::in).setValue(4.0);
    modifier.connect(MPlug(made, Probe::out), MFnDependencyNode(child).findPlug("tx"));
    EXPECT_FALSE(isListed(group));
    EXPECT_FALSE(MPlug(made, Probe::out).isConnected());

    // The second doIt of a round must succeed without creating anything twice. The second round is
    // the redo, and has to bring back the same objects.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(modifier.doIt());
        ASSERT_TRUE(modifier.doIt());
        EXPECT_TRUE(isListed(node("|piece1|piece2|direct")));
        EXPECT_EQ(node("piece2"), child);
        EXPECT_EQ(get("piece2.tx"), 5);
        modifier.undoIt();
        EXPECT_FALSE(exists("direct"));
        EXPECT_FALSE(isListed(made));
    }
    // Both rounds end undone, yet one instance is alive: the modifier holds on to its node for a
    // further redo.
    EXPECT_EQ(Probe::alive, 1);
}

TEST_F(ModifierTest, NodesThatWereNeverAddedGoWithTheModifier)
{
    // Declared outside the block so that a handle outlives the modifier; the handle alone must not
    // keep the Probe instance alive.
    MObject kept;
    {
        MDGModifier modifier;
        kept = modifier.createNode("probe");
        // A plain MDGModifier refuses DAG types such as transform just as it refuses unknown ones,
        // with a null object.
        EXPECT_TRUE(modifier.createNode("transform").isNull());
        EXPECT_TRUE(modifier.createNode("no such type").isNull());
    }
    EXPECT_EQ(Probe::alive, 0);
    // An empty name asks for the default one. Getting probe1 shows that the discarded node no
    // longer occupies it.
    EXPECT_EQ(probe("").name(), "probe1");
}

TEST_F(ModifierTest, ARefusedStepIsSkippedAndTheRestRuns)
{
    probe("a");
    probe("b");
    connect("a.out", "b.in");
    MDGModifier modifier;
    // Refused when run, since a.out already feeds b.in. The next step fails too, because Probe
    // limits in to 100; only the third can take effect.
    modifier.connect(plug("a.out"), plug("b.in"));
    modifier.commandToExecute("setAttr a.in 1000");
    modifier.connect(plug("a.out"), plug("b.pair[1].setting"));
    EXPECT_FALSE(modifier.doIt());
    EXPECT_EQ(sourceOf("b.pair[1].setting"), "a.out");

    // Undo reverses just the step that ran. The connection made before the modifier stays, and the
    // array element that the third step brought into being goes again.
    modifier.undoIt();
    EXPECT_EQ(sourceOf("b.in"), "a.out");
    EXPECT_EQ(plug("b.pair").numElements(), 0u);
}

TEST_F(ModifierTest, QueuedMelIsRedoneOnTheNodesItFirstFound)
{
    mel("createNode transform -n t; setAttr t.tx 1");
    MDGModifier modifier;
    modifier.commandToExecute("setAttr |t.tx 2");
    modifier.doIt();
    MFnDependencyNode(node("t")).setName("renamed");
    modifier.undoIt();
    EXPECT_EQ(get("renamed.tx"), 1);
    // No node is called t any more, so running the text again would fail. The redo has to reach
    // the node found the first time.
    EXPECT_TRUE(modifier.doIt());
    EXPECT_EQ(get("renamed.tx"), 2);
}

TEST_F(ModifierTest, ModifiersMayBeUndoneAndRedoneInAnyOrder)
{
    probe("control");
    probe("curve");
    probe("b");
    connect("control.out", "b.in");
    // The three steps overlap on b.in: the first cuts control off, the second deletes control, the
    // third puts curve in its place.
    MDGModifier modifiers[3];
    modifiers[0].disconnect(plug("control.out"), plug("b.in"));
    modifiers[1].deleteNode(node("control"));
    modifiers[2].connect(plug("curve.out"), plug("b.in"));
    for (MDGModifier& modifier : modifiers)
        ASSERT_TRUE(modifier.doIt());

    // Has to start sorted: next_permutation reports found = false on wrapping round to the sorted
    // order, so the loop covers all six orders. Each is used once for undoing and once for
    // redoing.
    std::array order = {0, 1, 2};
    do {
        for (const int index : order)
            modifiers[index].undoIt();
        EXPECT_EQ(sourceOf("b.in"), "control.out") << testing::PrintToString(order);
        for (const int index : order)
            modifiers[index].doIt();
        EXPECT_EQ(sourceOf("b.in"), "curve.out") << testing::PrintToString(order);
        EXPECT_FALSE(exists("control"));
    } while (std::ranges::next_permutation(order).found);
}

TEST_F(ModifierTest, UndoingADeletionRestoresTheOrderOfChildrenAndDestinations)
{
    probe("a");
    // The last two undos take back the setAttr and then the deletion of y.
    mel("createNode transform -n top;"
        "for ($name in {\"x\", \"y\", \"z\"}) { createNode transform -n $name -p top; connectAttr a.out ($name + "
        "\".tx\"); }"
        "delete y; setAttr a.in 6; undo; undo");
    MObject top = node("top");
    // Index 1 means y returned to its place between x and z and was not appended as the last
    // child.
    EXPECT_EQ(nameOf(MFnDagNode(top).child(1)), "y");
    MPlugArray destinations;
    plug("a.out").connectedTo(destinations, false, true);
    ASSERT_EQ(destinations.length(), 3u);
    EXPECT_EQ(destinations[1].name(), "y.translateX");
    // With a.in back at 0, Probe gives 0 + 1. A leftover 6 would show as 7.
    EXPECT_EQ(get("y.tx"), 1);
}

TEST_F(ModifierTest, ADeletionWithoutUndoIsFinalAndOlderEntriesPassQuietly)
{
    mel("createNode probe -n a; createNode probe -n b; connectAttr a.out b.in; setAttr a.in 1; rename a c");
    const MObject kept = node("c");
    // The last argument turns undo off, so the deletion is not recorded and the node is destroyed
    // at once, leaving b as the one live Probe.
    MGlobal::executeCommand("delete c", false, false);
    EXPECT_EQ(Probe::alive, 1);
    // Five undos and five redos match the five commands above. Those that concern the deleted node
    // have nothing left to act on and must neither fail nor revive it.
    mel("for ($i = 0; $i < 5; ++$i) undo; for ($i = 0; $i < 5; ++$i) redo;");
    EXPECT_FALSE(isListed(kept));
    EXPECT_FALSE(plug("b.in").isConnected());
}

TEST_F(ModifierTest, TheDeleteConditionFiresAfterTheConnectionsAreGoneAndNests)
{
    probe("a");
    probe("b");
    connect("a.out", "b.in");
    std::string log;
    // Kept in a named std::function because the callback receives it by address; it must exist
    // until the callback is removed.
    std::function<void(bool)> listener = [&](bool state) {
        // Logged before the nested deletion starts, so deleting a gives +-, and deleting b from
        // inside the listener adds another +-. The nested call finds b gone, which ends the
        // recursion.
        log += state ? '+' : '-';
        if (!state && exists("b") && !plug("b.in").isConnected())
            MGlobal::executeCommand("delete b");
    };
    const MCallbackId id = MConditionMessage::addConditionCallback(
        "delete", [](bool state, void* data) { (*static_cast<std::function<void(bool)>*>(data))(state); }, &listener);
    mel("delete a");
    EXPECT_TRUE(MMessage::removeCallback(id));
    // Runs after the callback is removed, so it must add nothing to the log.
    mel("createNode probe -n c; delete c");
    EXPECT_EQ(log, "+-+-");
    EXPECT_FALSE(exists("b"));
}

TEST_F(ModifierTest, DefaultNodesCanBeNeitherDeletedNorRenamed)
{
    using Attempt = std::function<bool(const MObject&)>;
    const auto byScript = [](std::string before, std::string after) -> Attempt {
        return [=](const MObject& node) { return MGlobal::executeCommand((before + nameOf(node) + after).c_str()); };
    };
    // Keeps a reference to the modifier, which therefore has to outlive the attempt. A refusal may
    // come while queuing or while running; either counts.
    const auto modified = [](auto& modifier) -> Attempt {
        return [&](const MObject& node) { return modifier.deleteNode(node) && modifier.doIt(); };
    };
    MDGModifier dependencyModifier;
    MDagModifier dagModifier;
    // Each attempt returns true only if it went through. Where a is deleted along with the default
    // node, the whole command has to refuse, so a must still exist.
    const std::vector<std::pair<std::string, Attempt>> attempts = {
        {"delete", byScript("delete ", "")},
        {"delete with another", byScript("delete a ", "")},
        {"rename", byScript("rename ", " other")},
        {"rename by MEL in two steps", byScript("select -r ", "; rename other")},
        {"MDGModifier::deleteNode", modified(dependencyModifier)},
        {"MDagModifier::deleteNode", modified(dagModifier)},
        {"MFnDependencyNode::setName",
         [](const MObject& node) {
             MStatus status;
             MFnDependencyNode(node).setName("other", &status);
             return status == MS::kSuccess;
         }},
    };

    mel("createNode transform -n a");
    for (const std::string name : {"time1", "lambert1", "initialShadingGroup", "initialParticleSE"}) {
        const MObject defaultNode = node(name);
        for (const auto& [way, attempt] : attempts) {
            EXPECT_FALSE(attempt(defaultNode)) << way << " " << name;
            EXPECT_EQ(nameOf(node(name)), name) << way;
            EXPECT_TRUE(exists("a") && !exists("other")) << way << " " << name;
        }
    }
    EXPECT_TRUE(contains(melError("delete lambert1"), "Cannot delete the default node 'lambert1'."));
    EXPECT_TRUE(
        contains(melError("rename initialParticleSE x"), "Cannot rename the default node 'initialParticleSE'."));

    // The refusals left no step behind: the last one undone is still the node's creation.
    mel("undo");
    EXPECT_FALSE(exists("a"));
    mel("redo; sets -renderable true -empty -name shaded");
    // A new shading group picks up lambert1 by default, so the node still works under its own name
    // after all the attempts.
    EXPECT_EQ(sourceOf("shaded.surfaceShader"), "lambert1.outColor");
    EXPECT_TRUE(exists("a"));
}

TEST_F(ModifierTest, TheRootOfWhatLiesOnAShapeGoesOnlyWithItsShape)
{
    mel("nurbsPlane -n plane -ch 0; createNode transform -n onSurface -p planeShape");
    MObject placed = node("onSurface");
    // The parent of a transform placed on a shape is a root node in between, which belongs to the
    // shape.
    MObject root = MFnDagNode(placed).parent(0);
    ASSERT_FALSE(root.isNull());

    MDGModifier modifier;
    EXPECT_FALSE(modifier.deleteNode(root) && modifier.doIt());
    MStatus status;
    MFnDependencyNode(root).setName("named", &status);
    EXPECT_FALSE(status);
    EXPECT_TRUE(exists("onSurface") && !exists("named"));

    // Deleting the plane takes its shape, and with it the root and everything beneath.
    mel("delete plane");
    EXPECT_FALSE(exists("onSurface"));
}

} // namespace
