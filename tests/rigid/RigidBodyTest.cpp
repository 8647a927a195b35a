/*
 * Checks the data that a rigid body node gives at its RigidBodyInfo plug, and compares
 * farthestPair with a plain scan of all pairs. The scene tests create a transform "a" through MEL,
 * connect "aBody" to it and then read the plug, which makes the node evaluate. Attributes are
 * therefore set before the read, on a frame where the node takes them over. Tests that build
 * several bodies in turn delete the nodes after each case, because the next one needs the names
 * "a" and "aBody" again.
 */
#include "RigidScene.h"

#include "core/math/ShuffledRandom.h"
#include "rigid/FarthestPair.h"

#include <maya/MItMeshEdge.h>

#include <algorithm>
#include <random>

namespace {

using support::isNear;

class RigidBodyTest : public RigidScene {
protected:
    /// The description of the body of the transform "a".
    const VoRigidBodyData& body() { return description("aBody.RigidBodyInfo"); }

    // The MEL in `geometry` must leave a transform named "a" with its shapes directly below it.
    // The backquoted listRelatives passes those shapes to addBody, which derives the name "aBody"
    // that body() reads.
    void makeBody(const std::string& geometry)
    {
        mel(geometry + "; addBody(\"a\", \"worldMatrix[0]\", `listRelatives -s a`)");
    }
};

TEST_F(RigidBodyTest, EverySettingReachesItsOwnField)
{
    using Body = const VoRigidBodyData&;
// The lambda captures nothing, so it converts to the plain function pointer in the table. The cast
// to double lets flags, enums, counts and floats share one column of values.
#define SETTING(attribute, value, field)                                                                               \
    {                                                                                                                  \
        attribute, value, [](Body b) { return static_cast<double>(b.field); }                                          \
    }
    const struct {
        std::string attribute;
        double value;
        double (*field)(Body);
    } settings[] = {
        SETTING("den", 3, density),
        SETTING("bnc", 0.25, bounciness),
        SETTING("dfrc", 4, dynamicFriction),
        SETTING("sfrc", 5, staticFriction),
        SETTING("ldmp", 6, linearDamping),
        SETTING("admp", 7, angularDamping),
        SETTING("sic", 8, solverIterationCount),
        SETTING("mav", 9, maxAngularVelocity),
        SETTING("mlv", 10, maxLinearVelocity),
        SETTING("smcf", 1, smoothMeshCollisionFlag),
        SETTING("colf", 0, collisionFlag),
        SETTING("resf", 0, responseFlag),
        SETTING("ef", 0, enableFlag),
        SETTING("cmaf", 1, cMassFlag),
        SETTING("cmpy", 11, cMassLocalPose[3][1]),
        SETTING("siop", 4, standInOption),
        SETTING("sitz", 12, standInMatrix[3][2]),
        SETTING("sibx", 13, standInBoxDimX),
        SETTING("siby", 14, standInBoxDimY),
        SETTING("sibz", 15, standInBoxDimZ),
        SETTING("sisr", 16, standInSphereRadius),
        SETTING("sicr", 17, standInCapsuleRadius),
        SETTING("sich", 18, standInCapsuleHeight),
        SETTING("hfax", 2, heightFieldAxis),
        SETTING("hfex", 19, heightFieldExtent),
        SETTING("fmod", 4, forceMode),
        SETTING("fop", 6, forceOption),
        SETTING("forx", 20, force.x),
        SETTING("fpoy", 21, forcePos.y),
        SETTING("tmod", 3, torqueMode),
        SETTING("top", 2, torqueOption),
        SETTING("torz", 22, torque.z),
        SETTING("sfmd", 2, snapForceMode),
        SETTING("sfop", 3, snapForceOption),
        SETTING("sfry", 23, snapForce.y),
        SETTING("sfpx", 24, snapForcePos.x),
        SETTING("stmd", 1, snapTorqueMode),
        SETTING("stop", 1, snapTorqueOption),
        SETTING("strx", 25, snapTorque.x),
        SETTING("so", 3, snapOption),
        SETTING("st", 26, snapTime),
        SETTING("dteo", 1, tensileOption),
        SETTING("dtjo", 2, trajectoryOption),
        SETTING("inr", 27, inheritedRotation),
        SETTING("rrt", 28, randomRotation),
        SETTING("rtj", 29, randomTrajectory),
        SETTING("rvl", 30, randomVelocity),
        SETTING("ten", 31, tensile),
        SETTING("dmp", 32, snapDamping),
        SETTING("sop", 1, solverOption),
        SETTING("ilm", 33, inheritLocalMotion),
        SETTING("rbdy", 34, rbSolverDelay),
        SETTING("bsfm", 1, btSnapForceMode),
        SETTING("bsfo", 5, btSnapForceOption),
        SETTING("bstm", 1, btSnapTorqueMode),
        SETTING("bfm", 1, btForceMode),
        SETTING("bfo", 4, btForceOption),
        SETTING("btm", 1, btTorqueMode),
    };
#undef SETTING
    makeBody("polyCube -n a");
    for (const auto& [attribute, value, field] : settings) {
        // If the field held the value already, as a default or through the attribute of an earlier
        // row, the check after the set would prove nothing. A new row thus needs a value that its
        // field does not start with.
        EXPECT_NE(field(body()), value) << attribute << " came with another setting";
        set("aBody." + attribute, value);
        // The value is read back on frame 1, where a body takes new settings; a mere step from
        // frame 5 to 6 keeps the old ones, as RebuildsAtFirstAtTheStartAndAfterABlock shows.
        mel("currentTime 2; currentTime 1");
        // Exact comparison works because the values are whole numbers or 0.25, which a float holds
        // without rounding.
        EXPECT_EQ(field(body()), value) << attribute;
    }
    EXPECT_EQ(body().name, "|a");
    EXPECT_EQ(body().rigidBodyID, get("aBody.rbid"));
}

TEST_F(RigidBodyTest, TheGatheredPointsLieOnTheShapesWhereverTheseHang)
{
    const struct {
        const char* hierarchy;
        std::vector<std::string> shapes;
    } cases[] = {
        {"createNode mesh -n s1 -p a", {"s1"}},
        {"createNode mesh -n s1 -p a; createNode mesh -n s2 -p a", {"s1", "s2"}},
        {"createNode mesh -n s1 -p c", {"s1"}},
        {"createNode mesh -n s1 -p c; createNode mesh -n s2 -p b", {"s1", "s2"}},
    };
    // The box is 2 wide but 1 high and deep, so an exchange of x with another axis would show.
    mel("polyCube -n model -w 2");
    for (const auto& [hierarchy, shapes] : cases) {
        for (const bool withPivot : {false, true}) {
            SCOPED_TRACE(hierarchy + std::string(withPivot ? ", with a pivot" : ""));
            // The transforms are chosen so that their order matters. The quarter turn of b lays
            // its x axis along a's y: the origin of c at (5, 0, 0) becomes (0, 9, 0) in a's space,
            // and a's scale makes that (0, 27, 0) before a's own rotation.
            mel("createNode transform -n a; createNode transform -n b -p a; createNode transform -n c -p b;"
                "setAttr a.t 1 2 3; setAttr a.r 10 20 30; setAttr a.s 2 3 2; setAttr a.rotatePivot 1 0 -1;"
                "setAttr b.t 0 4 0; setAttr b.r 0 0 90; setAttr c.t 5 0 0; setAttr c.s 1 2 1;" +
                std::string(hierarchy));
            mel(shapes.size() == 1 ? R"(addBody("a", "matrix", {"s1"}))" : R"(addBody("a", "matrix", {"s1", "s2"}))");
            // The pivot is an optional input: the points have to land on the shown mesh both with
            // and without this connection.
            if (withPivot)
                mel("connectAttr a.rotatePivot aBody.GeometryShapeRotPivot");
            for (const std::string& shape : shapes)
                mel("connectAttr modelShape.outMesh " + shape + ".inMesh");

            const VoRigidBodyData gathered = body();
            // A cube has 8 vertices, and the shapes follow one another in the common point array,
            // so shape s begins at index 8 * s.
            ASSERT_EQ(gathered.vertexCount, 8 * shapes.size());
            for (unsigned s = 0; s < shapes.size(); ++s) {
                const std::vector<MPoint> shown = meshPoints(shapes[s]);
                const VoHullActorModel& hull = (*gathered.hullModels)[s];
                EXPECT_EQ(hull.triangleCount, 12);
                // Each hull counts its indices from zero. If they ran on through the common array,
                // the second cube's highest index would be 15 instead of 7.
                EXPECT_EQ(*std::ranges::max_element(hull.faceConnects), 7);
                for (unsigned i = 0; i < 8; ++i) {
                    const MPoint point = (*gathered.points)[8 * s + i];
                    // The gathered points are not yet in their shown place; the pivot matrix takes
                    // them there. Maya multiplies a point as a row vector, so the matrix stands on
                    // the right.
                    EXPECT_TRUE(isNear(point * gathered.pivotMatrix, shown[i], 1e-5));
                    EXPECT_TRUE(isNear({hull.points[i].x(), hull.points[i].y(), hull.points[i].z()}, point, 1e-5));
                }
            }
            mel("delete a aBody");
        }
    }
}

TEST_F(RigidBodyTest, ShapesAreGatheredFromTheElementsThatExistAlsoPastAGap)
{
    mel("polyCube -n a -w 2; polyPlane -n p -sx 1 -sy 2");
    mel(R"(addBody("a", "worldMatrix[0]", {"aShape"}))");
    // Elements 1 and 2 stay unconnected. The body must count the elements that exist, giving 2 and
    // not 4, and the plane's hull comes at index 1 although its plug index is 3.
    mel("connectAttr pShape.message aBody.GeometryShape[3].GeometryShapeMsg");
    const VoRigidBodyData& gathered = body();
    ASSERT_TRUE(gathered.valid);
    EXPECT_EQ(gathered.geometryShapeCount, 2);
    // The cube has 8 vertices and the plane of 1 x 2 faces has 2 * 3 = 6.
    EXPECT_EQ(gathered.vertexCount, 8 + 6);
    EXPECT_EQ((*gathered.hullModels)[0].points.length(), 8u);
    EXPECT_EQ((*gathered.hullModels)[1].points.length(), 6u);
}

TEST_F(RigidBodyTest, AHullThatCannotBeBuiltBecomesABox)
{
    // A plane of m x n faces has (m + 1) * (n + 1) points, so the rows have 4, 6, 255 and 256. The
    // first two straddle the lower limit for a hull and the last two the upper one. The body stays
    // valid when it falls back to a box.
    const struct {
        const char* geometry;
        BodyStandIn shape;
    } cases[] = {
        {"polyPlane -n a -sx 1 -sy 1", BodyStandIn::Box},
        {"polyPlane -n a -sx 2 -sy 1", BodyStandIn::Hull},
        {"polyPlane -n a -sx 14 -sy 16", BodyStandIn::Hull},
        {"polyPlane -n a -sx 15 -sy 15", BodyStandIn::Box},
    };
    for (const auto& [geometry, shape] : cases) {
        makeBody(geometry);
        EXPECT_TRUE(body().valid);
        EXPECT_EQ(body().standInOption, shape) << geometry << ": " << body().vertexCount << " points";
        mel("delete a aBody");
    }
}

TEST_F(RigidBodyTest, SurfacesAreTessellatedAndOtherNodesGiveNoBody)
{
    makeBody("nurbsPlane -n a -w 4 -ax 0 1 0");
    ASSERT_TRUE(body().valid);
    const VoHullActorModel& model = (*body().hullModels)[0];
    EXPECT_GE(model.triangleCount, 2);
    // There is one entry in faceCounts for each triangle.
    EXPECT_EQ(model.triangleCount, model.faceCounts.length());
    mel("delete a aBody");

    // Neither shape yields a vertex: a locator is no geometry, and a mesh made by createNode is
    // empty. They differ only after the solver, which passes on a valid body for the mesh alone.
    for (const std::string type : {"VoRigidBodyLocator", "mesh"}) {
        makeBody("createNode transform -n a; createNode " + type + " -p a");
        mel("createNode VoSolver -n solver; connectAttr aBody.RigidBodyInfo solver.InDetailInfo[0];"
            "createNode GlueObject -n mover; connectAttr solver.OutDetailInfo[0] mover.InDetailInfo");
        EXPECT_EQ(body().vertexCount, 0) << type;
        EXPECT_EQ(description("solver.OutDetailInfo[0]").valid, type == "mesh") << "an empty mesh stands in as a box";
        mel("delete a aBody solver mover");
    }
}

TEST_F(RigidBodyTest, OnlyAHeightFieldIsRoughened)
{
    makeBody("polyPlane -n a -sx 3 -sy 3 -ax 0 1 0");
    set("aBody.HeightFieldRandom", 2);
    set("aBody.StandInOption", 8);
    EXPECT_NEAR((*body().points)[5].y, 0, 1e-6);

    set("aBody.StandInOption", 1);
    // The same seed replays the node's numbers. One is drawn for each point in index order, and
    // with an amount of 2 a number r moves the point by 1 - 2r, for example by 0.5 for r = 0.25.
    ShuffledRandom random;
    random.seed(123);
    for (unsigned i = 0; i < 16; ++i)
        EXPECT_NEAR((*body().points)[i].y, 1 - 2 * random.next(), 1e-6);
}

TEST_F(RigidBodyTest, EachVertexOfAHeightFieldMovesAlongItsOwnNormal)
{
    // A cube's normal list is not in the order of its vertices, and hard edges give each corner three entries; the
    // normal of a vertex is the mean of those of its face-vertices, so on a cube about the origin it points outwards.
    for (const bool hardEdges : {false, true}) {
        SCOPED_TRACE(hardEdges ? "hard edges" : "smooth");
        makeBody("polyCube -n a -w 2 -h 2 -d 2 -ch 0");
        // For the smooth case the condition is false at once and the edges stay as polyCube made
        // them.
        for (MItMeshEdge edge(path("aShape")); hardEdges && !edge.isDone(); edge.next())
            edge.setSmoothing(false);
        set("aBody.HeightFieldRandom", 2);
        set("aBody.StandInOption", 1);
        const MPointArray& points = *body().points;
        const std::vector<MPoint> corners = meshPoints("aShape");
        ASSERT_EQ(points.length(), 8u);
        ShuffledRandom random;
        random.seed(123);
        for (unsigned i = 0; i < 8; ++i) {
            // At the corner (1, 1, 1) the face normals are the x, y and z axes. Their mean,
            // brought to length 1, is about (0.577, 0.577, 0.577), which is also the direction of
            // the corner from the origin.
            const MVector outwards = MVector(corners[i]).normal();
            EXPECT_TRUE(isNear(points[i], corners[i] + outwards * (1 - 2 * random.next()), 1e-5)) << "vertex " << i;
        }
        mel("delete a aBody");
    }
}

TEST_F(RigidBodyTest, RebuildsAtFirstAtTheStartAndAfterABlock)
{
    makeBody("polyCube -n a");
    // Each call sets a delay that was not used before, so the body can show it only if this very
    // evaluation rebuilt it. The counter lives in the lambda, which is why that is mutable.
    auto rebuilds = [this, delay = 10](int frame) mutable {
        set("aBody.RBSolverDelay", ++delay);
        setTime(frame);
        return body().rbSolverDelay == delay;
    };
    // Frame 5 is not the start, so this rebuild comes from the first evaluation alone.
    EXPECT_TRUE(rebuilds(5));
    EXPECT_FALSE(rebuilds(6));
    EXPECT_TRUE(rebuilds(1));
    set("aBody.ResetFlag", 0);
    EXPECT_FALSE(rebuilds(2));
    // With ResetFlag off, even the start frame keeps the old body.
    EXPECT_FALSE(rebuilds(1));

    set("aBody.BlockFlag", 1);
    setTime(7);
    // This read also makes the node evaluate while it is blocked, which the rebuild at frame 8
    // depends on.
    EXPECT_FALSE(body().valid);
    set("aBody.BlockFlag", 0);
    EXPECT_TRUE(rebuilds(8));
    EXPECT_TRUE(body().valid);
}

TEST(FarthestPairTest, FindsWhatAScanOfAllPairsFinds)
{
    // A fixed seed gives the same points in each run, so a failing round can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        // A coarse lattice makes many pairs equally long.
        const auto coordinate = [&] { return 100 + 0.1 * static_cast<double>(random() % (2 + round % 7)); };
        MPointArray points;
        // Rounds with no point or one point are included; for these the scan leaves `expected`
        // empty.
        for (int i = 0; i < round % 40; ++i)
            points.append(MPoint{coordinate(), coordinate(), coordinate()});

        std::optional<std::pair<MPoint, MPoint>> expected;
        double longest = 0;
        for (unsigned i = 0; i < points.length(); ++i) {
            for (unsigned j = i + 1; j < points.length(); ++j) {
                // The strict comparison keeps the first of equally long pairs, with the lower
                // index first, and finds no pair when all points coincide. farthestPair must match
                // it in both respects.
                if (const MVector span = points[j] - points[i]; span * span > longest) {
                    longest = span * span;
                    expected.emplace(points[i], points[j]);
                }
            }
        }
        EXPECT_TRUE(farthestPair(points) == expected) << round;
    }
}

} // namespace
