/*
 * Checks the commands that make curves, surfaces and meshes, measure them and freeze their
 * transforms. Most tests build a scene in MEL and compare points, counts or volumes with values
 * worked out by hand. Others check that undo and redo bring back the earlier state, and that a
 * refused command leaves the scene as it was.
 */
#include "support/SceneTest.h"

#include <maya/MFnMesh.h>
#include <maya/MFnNurbsCurve.h>
#include <maya/MIntArray.h>
#include <maya/MItMeshEdge.h>

#include <numbers>

namespace {

using std::numbers::pi;
using support::contains;
using support::isNear;
using Ints = std::vector<int>;

class GeometryCommandsTest : public support::SceneTest {
protected:
    MVector at(const std::string& component) { return vector("pointPosition -w " + component); }

    /// Positive when the faces of a closed mesh look outwards.
    double volumeOf(const std::string& name)
    {
        const std::vector<MPoint> points = meshPoints(name);
        MIntArray counts, ids;
        MFnMesh(path(name)).getTriangles(counts, ids);
        double volume = 0;
        for (unsigned int i = 0; i < ids.length(); i += 3)
            volume += (MVector(points[ids[i]]) ^ MVector(points[ids[i + 1]])) * MVector(points[ids[i + 2]]) / 6;
        return volume;
    }
};

TEST_F(GeometryCommandsTest, APlaneIsEvenlyParameterisedAndFacesAlongItsAxis)
{
    mel("nurbsPlane -name wall -pivot 0 3 0 -axis 0 0 1 -width 10 -lengthRatio 0.6 -patchesU 5 -patchesV 3 -ch 0;"
        "nurbsPlane -name ground -axis 0 1 0 -width 10 -degree 1");
    // The wall is 10 wide and 6 high about (0, 3, 0), so u 0.13 lies at -5 + 1.3 and v 0.75 at
    // 4.5.
    EXPECT_TRUE(isNear(at("wallShape.uv[0.13][0.75]"), {-3.7, 4.5, 0}));
    // Five cubic patches have 5 + 3 = 8 rows of CVs, so row 7 is the far edge.
    EXPECT_TRUE(isNear(at("wall.cv[7][0]"), {5, 0, 0}));
    EXPECT_EQ(at("ground.cv[1][1]"), MVector(5, 0, -5));

    mel("currentUnit -linear m; nurbsPlane -n big -ax 0 0 1 -w 2");
    // The width is read in the scene's unit: half of 2 m is 1 here, and 100 once the unit is cm.
    EXPECT_TRUE(isNear(at("big.uv[1][1]"), {1, 1, 0}));
    mel("currentUnit -linear cm");
    EXPECT_TRUE(isNear(at("big.uv[1][1]"), {100, 100, 0}));
}

TEST_F(GeometryCommandsTest, CirclesAndArcsMeetTheirRadius)
{
    const std::string octagon =
        texts("circle -c 0 0 0 -nr 0 0 1 -sw 360 -r 0.5 -d 1 -ut 0 -tol 0.01 -s 8 -ch 1").front();
    // A closed curve of degree 1 with eight sections repeats its first CV at the end, which makes
    // nine.
    EXPECT_EQ(MFnNurbsCurve(path(octagon)).numCVs(), 9);
    EXPECT_EQ(at(octagon + ".cv[8]"), at(octagon + ".cv[0]"));
    EXPECT_EQ(texts("ls -sl"), std::vector{octagon});

    for (const int sections : {1, 2, 5}) {
        const std::string arc = texts("circle -c 1 0 0 -r 2 -sw 90 -s " + std::to_string(sections)).front();
        for (int knot = 0; knot <= sections; ++knot) {
            const double angle = pi / 2 * knot / sections;
            // The arc starts straight above its centre at (1, 2, 0) and turns towards -x, ending
            // at (-1, 0, 0). It is checked at the knots, where the curve has to lie on the circle.
            EXPECT_TRUE(isNear(at(arc + ".u[" + std::to_string(knot) + "]"),
                               {1 - 2 * std::sin(angle), 2 * std::cos(angle), 0}));
        }
    }
    // 1 - cos(pi / n) first falls below 0.01 at 23.
    EXPECT_EQ(MFnNurbsCurve(path(texts("circle -d 1 -ut 1 -tol 0.01").front())).numSpans(), 23);
}

TEST_F(GeometryCommandsTest, ACurveOnASurfaceDeliversItsParameters)
{
    // The points run along v first, so u spans 2 in x and v spans 4 in y.
    mel("surface -n patch -du 1 -dv 1 -ku 0 -ku 1 -kv 0 -kv 1 -p 0 0 0 -p 0 4 0 -p 2 0 0 -p 2 4 0; move 10 0 0 patch");
    const std::string rail = text("curveOnSurface -d 1 -uv 0.5 0 -uv 0.5 1 patch");
    EXPECT_EQ(rail, "patchShape->curve1");

    MPoint point;
    MFnNurbsCurve(data("curveShape1.worldSpace[0]")).getPointAtParam(0.25, point, MSpace::kWorld);
    // The curve's own data holds surface parameters, unaffected by the move of the patch.
    EXPECT_TRUE(isNear(point, {0.5, 0.25, 0}));
    // Through the surface, (0.5, 0.25) becomes (1, 1, 0), and the patch's move makes that (11, 1,
    // 0).
    EXPECT_TRUE(isNear(at("curve1.u[0.25]"), {11, 1, 0}));
}

TEST_F(GeometryCommandsTest, PolygonPrimitivesAreClosedAndFaceOutwards)
{
    mel("polyCube -n box -w 2 -h 3 -d 4 -sx 2 -sz 3; move 1 0 0 box; polySphere -n ball -r 2 -sx 60 -sy 40;"
        "polyPlane -n sheet -w 4 -h 2 -sx 2 -sy 1");
    // Faces are 2 * (2 * 1 + 1 * 3 + 2 * 3) = 22. Each has four edges shared by two faces, so
    // there are 44 edges, and Euler's formula gives 44 - 22 + 2 = 24 vertices.
    EXPECT_EQ(integers("polyEvaluate -v -e -f box"), (Ints{24, 44, 22}));
    EXPECT_EQ(numbers("polyEvaluate -boundingBox box"), (std::vector<double>{0, 2, -1.5, 1.5, -2, 2}));
    EXPECT_NEAR(volumeOf("box"), 24, 1e-5);
    int hardEdges = 0;
    for (MItMeshEdge edge(path("box")); !edge.isDone(); edge.next())
        hardEdges += !edge.isSmooth();
    // The box has four outer edges in each direction, divided into 2, 1 and 3 pieces; edges inside
    // a side stay smooth.
    EXPECT_EQ(hardEdges, 4 * (2 + 1 + 3));

    // Between the two poles lie 39 rings of 60 vertices. The edges are 60 * 39 around and 60 * 40
    // from pole to pole.
    EXPECT_EQ(integers("polyEvaluate -v -e -f ball"), (Ints{60 * 39 + 2, 60 * 79, 60 * 40}));
    EXPECT_NEAR(volumeOf("ball"), 4 * pi / 3 * 8, 0.15);

    MVector normal;
    MFnMesh(path("sheet")).getPolygonNormal(1, normal);
    EXPECT_EQ(normal, MVector::yAxis);
    EXPECT_EQ(at("sheet.vtx[5]"), MVector(2, 0, -1));
    EXPECT_EQ(numbers("polyEditUV -q sheet.map[4:5]"), (std::vector{0.5, 1.0, 1.0, 1.0}));
}

TEST_F(GeometryCommandsTest, FreezingMovesNothingAndIsUndoable)
{
    // A hard case on purpose: a rotated child under a mirroring, uneven scale, with a pivot off
    // the origin.
    mel("nurbsPlane -n wall -ax 0 0 1; polyCube -n box; parent box wall; move 1 0 0 box; rotate 0 0 30 box;"
        "setAttr wall.rotatePivot 1 1 0; scale -2 3 1 wall; rotate 0 45 0 wall; setAttr wall.ty 5");
    const MVector cv = at("wall.cv[0][3]");
    const MVector vertex = at("box.vtx[2]");
    const auto expectUnmoved = [&] {
        EXPECT_TRUE(isNear(at("wall.cv[0][3]"), cv));
        EXPECT_TRUE(isNear(at("box.vtx[2]"), vertex, 1e-5));
    };

    mel("makeIdentity -apply true -scale true |wall");
    EXPECT_EQ(vector("getAttr wall.scale"), MVector::one);
    // Freezing the scale alone must leave rotation and translation as they were.
    EXPECT_TRUE(isNear(vector("getAttr wall.rotate"), {0, 45, 0}));
    EXPECT_TRUE(isNear(vector("getAttr wall.translate"), {0, 5, 0}));
    expectUnmoved();

    mel("undo");
    EXPECT_EQ(vector("getAttr wall.scale"), MVector(-2, 3, 1));
    expectUnmoved();

    mel("makeIdentity -apply true wall");
    // The full freeze reaches the child too, so local and world positions of its vertices now
    // agree.
    EXPECT_TRUE(isNear(vector("pointPosition -l box.vtx[2]"), vertex, 1e-5));
    expectUnmoved();
}

TEST_F(GeometryCommandsTest, FreezingJoinsTheHistoryOfAShapeThatHasOne)
{
    mel("nurbsPlane -n wall; createNode transform -n copy; createNode nurbsSurface -n layer -p copy;"
        "connectAttr wallShape.local layer.create; scale 2 2 2 copy; makeIdentity -apply true copy");
    EXPECT_EQ(get("copy.scaleX"), 1);
    mel("move 1 2 3 wallShape.cv[0][0]");
    // The frozen scale has to act on what arrives later through the connection: the CV moved to
    // (1, 2, 3) comes out doubled.
    EXPECT_TRUE(isNear(at("layer.cv[0][0]"), {2, 4, 6}));
}

TEST_F(GeometryCommandsTest, FreezingStopsAtALockedChannelAndThenChangesNothing)
{
    mel("nurbsPlane -n wall; polyCube -n box; parent box wall; scale 3 3 3 box; setAttr -l true box.scale;"
        "scale 2 2 2 wall");
    const MVector cv = at("wallShape.cv[0][0]");
    melError("makeIdentity -apply true wall");
    // The lock is on the child, yet the parent has to keep its scale and its points as well.
    EXPECT_EQ(get("wall.scaleX"), 2);
    EXPECT_EQ(at("wallShape.cv[0][0]"), cv);
}

TEST_F(GeometryCommandsTest, MakingIsUndoneAndRedoneWithItsGeometry)
{
    mel("polyCube");
    mel("undo");
    EXPECT_FALSE(exists("pCube1"));
    mel("redo");
    EXPECT_EQ(integers("polyEvaluate -v pCubeShape1"), Ints{8});
}

TEST_F(GeometryCommandsTest, BadInputIsRefusedAndMakesNothing)
{
    mel("polyCube -n box; nurbsPlane -n wall");
    const std::vector<std::string> before = texts("ls");
    // Each command is paired with a piece of the message it must give, so failing for another
    // reason does not pass.
    const std::pair<const char*, const char*> cases[] = {
        {"nurbsPlane -w 0", "-width"},
        {"nurbsPlane -ax 0 0 0", "-axis"},
        {"polyPlane -sx 100000", "-subdivisionsX"},
        {"circle -s 2", "-sections"},
        {"cylinder -esw 0", "sweep"},
        {"curve -p 0 0 0 -p 1 0 0", "more points"},
        {"curve -d 1 -p 0 0 0 -p 1 0 0 -k 0 -k 1 -k 2", "knots"},
        {"curve -d 1 -per on -p 0 0 0 -p 1 0 0 -p 1 1 0", "repeating"},
        {"surface -du 1 -dv 1 -ku 0 -ku 1 -kv 0 -kv 1 -p 0 0 0", "2 x 2"},
        {"curveOnSurface -d 1 -uv 0 0 -uv 1 1 box", "no NURBS surface"},
        {"pointPosition box.vtx[8]", "out of range"},
        {"pointPosition wall.uv[2][0]", "domain"},
        {"polyEvaluate -v wall", "no mesh"},
    };
    for (const auto& [command, reason] : cases)
        EXPECT_TRUE(contains(melError(command), reason)) << command;
    EXPECT_EQ(texts("ls"), before);
}

} // namespace
