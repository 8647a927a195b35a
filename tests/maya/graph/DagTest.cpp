/*
 * Checks node naming, world placement, DAG paths, selection lists and graph walks, each on a small
 * scene built with MEL or probe nodes. Visiting orders are compared as strings of joined node
 * names, so the order of creation and connection in the setup is part of what is expected. Many
 * checks continue from the state the previous ones left, including undone and reparented nodes.
 */
#include "Probe.h"

#include <maya/MFnTransform.h>
#include <maya/MItDag.h>
#include <maya/MItDependencyGraph.h>
#include <maya/MItDependencyNodes.h>
#include <maya/MSelectionList.h>

namespace {

using support::isNear;

class DagTest : public GraphTest {
protected:
    // Joins the names without a separator, so one-letter node names spell the visiting order. A
    // walk that is already done gives an empty string.
    static std::string walked(MItDependencyGraph&& walk)
    {
        std::string names;
        for (; !walk.isDone(); walk.next())
            names += nameOf(walk.thisNode());
        return names;
    }
};

TEST_F(DagTest, NamesAreLegalUniqueAndTakeTheLowestFreeNumber)
{
    const auto named = [&](const char* wanted) { return probe(wanted).name(); };
    // Each row creates a node that stays, so the order matters. The second plain "rock" becomes
    // rock3 because 1 and 2 are taken. A taken "rock2" drops its digits and goes on to rock4,
    // while "rock2#" keeps the 2 and puts its number in place of the sign, giving rock21.
    for (const auto& [wanted, given] : {std::pair{"rock#", "rock1"},
                                        {"rock#", "rock2"},
                                        {"rock", "rock"},
                                        {"rock", "rock3"},
                                        {"rock2", "rock4"},
                                        {"rock2#", "rock21"},
                                        {"a#Shape", "a1Shape"},
                                        {"a b;|c", "a_b__c"},
                                        {"", "probe1"}})
        EXPECT_EQ(named(wanted), given);
    // Deleting frees the numbers, so both names are given out again.
    mel("delete rock2 rock21");
    EXPECT_EQ(named("rock2#"), "rock21");
    EXPECT_EQ(named("rock#"), "rock2");
}

TEST_F(DagTest, ATransformIsPlacedInTheWorldOnlyByAPath)
{
    mel("createNode transform -n top; createNode transform -n mid -p top; move -r 0 0 5 top; move -r 1 0 0 mid");
    MObject mid = node("mid");
    MStatus translated, pivot;
    // A function set made from an object alone knows no path, and so no parents. World space then
    // fails and yields zero instead of the local value.
    EXPECT_TRUE(isNear(MFnTransform(mid).translation(MSpace::kWorld, &translated), {}));
    EXPECT_TRUE(isNear(MFnTransform(mid).rotatePivot(MSpace::kWorld, &pivot), {}));
    EXPECT_EQ(translated, MS::kInvalidParameter);
    EXPECT_EQ(pivot, MS::kInvalidParameter);

    // The node's own space needs no path, so the same kind of function set answers here.
    EXPECT_TRUE(isNear(MFnTransform(mid).translation(MSpace::kTransform), {1, 0, 0}));
    // The path adds the parent's offset: (0, 0, 5) and (1, 0, 0) give (1, 0, 5).
    EXPECT_TRUE(isNear(MFnTransform(path("mid")).translation(MSpace::kWorld, &translated), {1, 0, 5}));
    EXPECT_TRUE(translated);
}

TEST_F(DagTest, WorldMatricesFollowPivotsParentsAndReparenting)
{
    mel("createNode transform -n top; createNode transform -n mid -p top; createNode mesh -n leaf -p mid;"
        "setAttr mid.sx 2; setAttr mid.rz 90; setAttr mid.rotatePivotX 1");
    const auto placed = [&] { return MPoint(1.5, 0, 0) * path("leaf").inclusiveMatrix(); };
    EXPECT_TRUE(isNear(placed(), {1, 1, 0}));
    MObject mid = node("mid");
    // The parent still has an identity matrix and the leaf is a shape without a transform, so the
    // leaf's world matrix equals the local matrix of mid.
    EXPECT_TRUE(MFnTransform(mid).transformation().asMatrix().isEquivalent(path("leaf").inclusiveMatrix()));

    set("top.tz", 5);
    EXPECT_TRUE(isNear(placed(), {1, 1, 5}));
    set("mid.it", 0);
    // Without inheritance the parent's 5 in z drops out.
    EXPECT_TRUE(isNear(placed(), {1, 1, 0}));
    mel("undo");
    EXPECT_TRUE(isNear(placed(), {1, 1, 5}));
    host::scene().reparent(host::scene().node("mid"), nullptr);
    // Inheritance is on again after the undo, so the 5 is missing now only because the parent is
    // gone.
    EXPECT_TRUE(isNear(placed(), {1, 1, 0}));
    // A node under itself would close a loop in the hierarchy.
    EXPECT_THROW(host::scene().reparent(host::scene().node("top"), &host::scene().node("top")), std::exception);
}

TEST_F(DagTest, ExtendToShapeNeedsExactlyOneRealShape)
{
    mel("createNode transform -n t; createNode transform -n child -p t;"
        "createNode mesh -n first -p t; createNode mesh -n second -p t");
    MDagPath way = path("t");
    // Two candidate shapes make the call ambiguous. It fails and leaves the path where it was.
    EXPECT_FALSE(way.extendToShape());
    EXPECT_EQ(way.fullPathName(), "|t");
    set("first.intermediateObject", 1);
    // An intermediate shape does not count as a candidate, and neither does the child transform.
    EXPECT_TRUE(way.extendToShape());
    // A path that already ends at a shape succeeds without moving.
    EXPECT_TRUE(way.extendToShape());
    EXPECT_EQ(way.fullPathName(), "|t|second");

    std::string order;
    MItDag walk;
    for (walk.reset(node("t")); !walk.isDone(); walk.next())
        order += nameOf(walk.item()) + ' ';
    // Unlike extendToShape, the walk also visits the intermediate shape.
    EXPECT_EQ(order, "t child first second ");
}

TEST_F(DagTest, TheNodeWalkKeepsToItsFilter)
{
    mel("createNode transform -n wall; createNode mesh -n skin -p wall; createNode transform -n post");
    std::string transforms;
    int all = 0;
    for (MItDependencyNodes walk(MFn::kTransform); !walk.isDone(); walk.next()) {
        EXPECT_TRUE(walk.item().hasFn(MFn::kTransform));
        transforms += nameOf(walk.item()) + ' ';
    }
    for (MItDependencyNodes walk; !walk.isDone(); walk.next())
        ++all;
    // Looks for a part of the string only, since the scene may hold transforms that this test did
    // not make.
    EXPECT_NE(transforms.find("wall post "), std::string::npos);
    EXPECT_EQ(transforms.find("skin"), std::string::npos);
    EXPECT_GT(all, 3);
}

TEST_F(DagTest, PathsLeadIntoAShapesUnderworld)
{
    mel("createNode transform -n wall; createNode nurbsSurface -n skin -p wall");
    MObject rail = host::scene().createNode("transform", "rail", &host::scene().node("skin")).toMObject();
    MFnDagNode curve(rail);
    MObject skin = node("skin");
    MObject wall = node("wall");
    MObject time = node("time1");
    EXPECT_TRUE(curve.inUnderWorld());
    // A node in the underworld hangs below the shape but is not counted among its children.
    EXPECT_EQ(MFnDagNode(skin).childCount(), 0u);
    EXPECT_EQ(curve.parentCount(), 1u);
    // The world counts as the parent of a top-level node.
    EXPECT_EQ(MFnDagNode(wall).parentCount(), 1u);
    MStatus status;
    // The time node is not in the DAG, so the question itself fails.
    MFnDagNode(time).parentCount(&status);
    EXPECT_FALSE(status);
    // The root of the underworld sits directly below the shape, so one pop leads to the shape.
    MDagPath above = MDagPath::getAPathTo(curve.dagRoot());
    above.pop();
    EXPECT_EQ(above.node(), node("skin"));

    MSelectionList list;
    for (const MString& name : {curve.fullPathName(), curve.partialPathName(), MString("wall|skin->rail")})
        EXPECT_TRUE(list.add(name)) << name;
    // Three spellings of one path make one entry.
    EXPECT_EQ(list.length(), 1u);
    // Fails for names that lead nowhere: skin is not at the top level, and rail is reached through
    // its shape with "->", not with "|".
    for (const char* name : {"", "|", "|skin", "wall|rail", "nowhere|wall"})
        EXPECT_FALSE(list.add(name)) << name;
    MDagPath listed;
    ASSERT_TRUE(list.getDagPath(0, listed));
    EXPECT_EQ(listed.fullPathName(), curve.fullPathName());
    EXPECT_FALSE(list.getDagPath(1, listed));

    MSelectionList copied;
    copied.add("wall");
    copied.add("time1");
    ASSERT_TRUE(copied.copy(list));
    MObject first;
    ASSERT_TRUE(copied.getDependNode(0, first));
    // Copying replaces the two entries that were there.
    EXPECT_EQ(copied.length(), 1u);
    EXPECT_EQ(first, curve.object());
    list.clear();
    // The copy holds its own entries, so clearing the source leaves it alone.
    EXPECT_EQ(copied.length(), 1u);
    list.add("time1");
    EXPECT_FALSE(list.getDagPath(0, listed));

    // The underworld goes with its shape, and undo brings it back in the same place.
    mel("delete wall");
    EXPECT_FALSE(exists("rail"));
    mel("undo");
    EXPECT_TRUE(exists("skin->rail"));
}

TEST_F(DagTest, GraphWalksVisitEachNodeOnceAndPassThroughFilteredOnes)
{
    for (const char* name : {"a", "b", "c", "d"})
        probe(name);
    mel("createNode transform -n t; createNode transform -n u -p t; connectAttr a.out b.in; connectAttr a.second c.in;"
        "connectAttr b.out d.in; connectAttr d.out a.in; connectAttr d.second t.tx");
    using It = MItDependencyGraph;
    MObject root = node("a");
    MPlug rootPlug = plug("a.second");
    // From d the walk meets a again, which is not repeated, then t, and only then goes back for c.
    // The child u is absent because parenting is not a connection.
    EXPECT_EQ(walked(It(root)), "abdtc");
    EXPECT_EQ(walked(It(root, MFn::kInvalid, It::kDownstream, It::kBreadthFirst)), "abcdt");
    EXPECT_EQ(walked(It(root, MFn::kInvalid, It::kUpstream)), "adb");
    // The filter decides what is reported and not where the walk goes: t is reached through b and
    // d, which do not match.
    EXPECT_EQ(walked(It(root, MFn::kTransform)), "t");
    // Starting at a plug limits the first step to that plug's connections, so b is never reached.
    EXPECT_EQ(walked(It(rootPlug, MFn::kInvalid, It::kDownstream, It::kDepthFirst, It::kNodeLevel)), "ac");
}

TEST_F(DagTest, AWalkFromAPlugIsAtThePlugLevelWhichIsRefusedRatherThanWalkedByNode)
{
    probe("a");
    probe("b");
    mel("connectAttr a.out b.in");
    MPlug rootPlug = plug("a.out");
    MStatus status;
    // The failed construction leaves a walk that is already done, so a loop over it runs zero
    // times.
    MItDependencyGraph walk(rootPlug, MFn::kInvalid, MItDependencyGraph::kDownstream, MItDependencyGraph::kDepthFirst,
                            MItDependencyGraph::kPlugLevel, &status);
    EXPECT_FALSE(status);
    EXPECT_TRUE(walk.isDone());
    EXPECT_FALSE(walk.resetTo(rootPlug));
    EXPECT_TRUE(walk.isDone());
    // Plug level is the default for a walk from a plug, so callers have to ask for kNodeLevel to
    // get any nodes.
    EXPECT_EQ(walked(MItDependencyGraph(rootPlug)), "");
}

} // namespace
