/*
 * Compares NURBS surfaces and curves with shapes whose answers are known, such as a polynomial, a
 * sphere, a cylinder and a circle, and with dense samples where no formula exists. Surfaces come
 * from raw knots and CVs in a new data object, or from MEL commands whose nodes are then read by
 * path. Closest points, normals, trims and tessellation are checked on them, as is the way that
 * world data carries a matrix along. Random input is drawn from one seeded generator in the
 * fixture, so its order of calls decides the values.
 */
#include "geometry/Shapes.h"
#include "support/SceneTest.h"

#include <maya/MDoubleArray.h>
#include <maya/MFnMesh.h>
#include <maya/MFnMeshData.h>
#include <maya/MFnNurbsCurve.h>
#include <maya/MFnNurbsSurface.h>
#include <maya/MFnNurbsSurfaceData.h>
#include <maya/MItMeshEdge.h>
#include <maya/MItMeshPolygon.h>
#include <maya/MPointArray.h>

#include <numbers>
#include <random>

namespace {

using std::numbers::pi;
using support::isNear;

class NurbsTest : public support::SceneTest {
protected:
    /// Open, and in new data.
    static MObject makeSurface(int degreeU, std::vector<double> knotsU, int degreeV, std::vector<double> knotsV,
                               std::vector<MPoint> cvs)
    {
        MObject data = MFnNurbsSurfaceData().create();
        // The CVs are listed with v running fastest, and each direction needs as many knots as CVs
        // plus degree minus one: three CVs of degree 2 take four. Bad input gives a null object.
        return MFnNurbsSurface().create(MPointArray(cvs), MDoubleArray(knotsU), MDoubleArray(knotsV), degreeU, degreeV,
                                        MFnNurbsSurface::kOpen, MFnNurbsSurface::kOpen, true, data);
    }

    /// An exact eighth of a sphere of radius 2, with a pole at v = 1.
    static MObject makeOctant()
    {
        // A quarter circle of degree 2: the middle point is the corner of the tangents, weighted
        // by the cosine of 45 degrees. Positions are not multiplied by their weight, so the middle
        // CV of the octant is (2, 2, 2) with weight 0.5. For the last `up` its x is 0, which puts
        // three CVs on (0, 0, 2), the pole.
        const MPoint quarter[] = {{1, 0, 0, 1}, {1, 1, 0, std::sqrt(0.5)}, {0, 1, 0, 1}};
        std::vector<MPoint> cvs;
        for (const MPoint& around : quarter) {
            for (const MPoint& up : quarter)
                cvs.emplace_back(2 * around.x * up.x, 2 * around.y * up.x, 2 * up.y, around.w * up.w);
        }
        return makeSurface(2, {0, 0, 1, 1}, 2, {0, 0, 1, 1}, cvs);
    }

    static MPoint pointAt(const MFnNurbsSurface& surface, double u, double v, MSpace::Space space = MSpace::kObject)
    {
        MPoint point;
        EXPECT_TRUE(surface.getPointAtParam(u, v, point, space));
        return point;
    }

    static double areaOf(const MObject& mesh)
    {
        double sum = 0;
        for (MItMeshPolygon face(mesh); !face.isDone(); face.next()) {
            double area = 0;
            face.getArea(area);
            sum += area;
        }
        return sum;
    }

    // Each call fills a new mesh data object, so results do not overwrite each other.
    MObject tessellated(const std::string& name)
    {
        return MFnNurbsSurface(path(name)).tesselate(MTesselationParams(), MFnMeshData().create());
    }

    MVector randomVector(double reach)
    {
        // Values inside braces are evaluated from left to right, so x, y and z take their draws in
        // a fixed order; plain function arguments would not promise that.
        std::uniform_real_distribution<double> draw(-reach, reach);
        return {draw(m_random), draw(m_random), draw(m_random)};
    }

    // A new fixture is made for each test, so every test starts from the same first draw,
    // whichever tests ran before.
    std::mt19937 m_random{1};
};

TEST_F(NurbsTest, UnevenKnotsReproduceAPolynomialAndItsDerivatives)
{
    // CVs taken from the blossoms of (u, v, u^3 v^2) give exactly that surface.
    const std::vector<double> u{0, 0, 0, 0.5, 0.5, 1.25, 2, 2, 2};
    // The domain in v is -1 to 1; the outer knots -2 and 3 just shape the ends. In u the ends are
    // tripled and 0.5 is doubled, so both kinds of end and a repeated inner knot are covered.
    const std::vector<double> v{-2, -1, 0.25, 1, 3};
    std::vector<MPoint> cvs;
    // A CV takes three neighbouring knots in u and two in v: their means for x and y, their
    // products for z. For i = 3 and j = 1 the knots 0.5, 0.5, 1.25 and -1, 0.25 give (0.75,
    // -0.375, -0.078125).
    for (std::size_t i = 0; i + 2 < u.size(); ++i) {
        for (std::size_t j = 0; j + 1 < v.size(); ++j)
            cvs.emplace_back((u[i] + u[i + 1] + u[i + 2]) / 3, (v[j] + v[j + 1]) / 2,
                             u[i] * u[i + 1] * u[i + 2] * v[j] * v[j + 1]);
    }
    const MFnNurbsSurface surface(makeSurface(3, u, 2, v, cvs));

    for (const double a : {0.0, 0.3, 0.5, 1.7, 2.0}) {
        for (const double b : {-1.0, 0.25, 0.6, 1.0}) {
            MVector du, dv;
            surface.getTangents(a, b, du, dv);
            EXPECT_TRUE(isNear(pointAt(surface, a, b), {a, b, a * a * a * b * b}, 1e-12));
            EXPECT_TRUE(isNear(du, {1, 0, 3 * a * a * b * b}, 1e-12));
            EXPECT_TRUE(isNear(dv, {0, 1, 2 * a * a * a * b}, 1e-12));
            EXPECT_TRUE(isNear(surface.normal(a, b), (du ^ dv).normal(), 1e-12));
        }
    }
    // Parameters outside the domain move to its nearest end, here (2, -1) with z = 8 * 1, and one
    // that is not a number counts as the start, u = 0.
    EXPECT_TRUE(isNear(pointAt(surface, 2.0001, -7), {2, -1, 8}));
    EXPECT_TRUE(isNear(pointAt(surface, std::nan(""), 1), {0, 1, 0}));
}

TEST_F(NurbsTest, ARationalSphereHasRadialNormalsAndClosestPointsUpToItsPole)
{
    const MFnNurbsSurface sphere(makeOctant());
    for (const double u : {0.0, 0.37, 1.0}) {
        for (const double v : {0.0, 0.6, 0.999, 1.0}) {
            const MVector point = pointAt(sphere, u, v);
            EXPECT_NEAR(point.length(), 2, 1e-12);
            // The centre is the origin, so the normal is the point over the radius. At v = 1 the
            // CVs of the row coincide and the tangent in u vanishes, so the cross product of the
            // tangents gives no direction there.
            EXPECT_TRUE(isNear(sphere.normal(u, v), point / 2, 1e-4));
            // From inside, on and far outside the sphere along one radius, the closest point is
            // the same.
            for (const double reach : {0.2, 1.0, 40.0})
                EXPECT_TRUE(isNear(sphere.closestPoint(point * reach), point, 1e-5)) << u << ' ' << v << ' ' << reach;
        }
    }
}

TEST_F(NurbsTest, NoSampleOfACrumpledSurfaceIsNearerThanTheClosestPoint)
{
    for (const char* degree : {"1", "3"}) {
        MFnNurbsSurface surface(path(texts(std::string("nurbsPlane -w 10 -u 7 -v 5 -d ") + degree).front()));
        MPointArray cvs;
        surface.getCVs(cvs);
        // The items are references into the array, so the shifts change the CVs that are set
        // below.
        for (MPoint& cv : itemsOf(cvs))
            cv += randomVector(1.5);
        ASSERT_TRUE(surface.setCVs(cvs));

        std::vector<MPoint> samples;
        for (int i = 0; i <= 70; ++i) {
            for (int j = 0; j <= 70; ++j)
                samples.push_back(pointAt(surface, i / 70.0, j / 70.0));
        }
        for (int trial = 0; trial < 200; ++trial) {
            // Odd trials aim near the surface, where several parts compete, and even ones mostly
            // from far away.
            const MPoint target = randomVector(trial % 2 ? 5 : 30);
            double nearest = 1e9;
            for (const MPoint& sample : samples)
                nearest = std::min(nearest, sample.distanceTo(target));
            // The search may find a point nearer than all 5041 samples, but not one farther than
            // the best of them; the small margin is for rounding.
            ASSERT_LE(surface.closestPoint(target).distanceTo(target), nearest + 1e-9) << degree << ' ' << trial;
        }
        for (const MPoint& sample : samples)
            ASSERT_TRUE(isNear(surface.closestPoint(sample), sample, 1e-6)) << degree;
    }
}

TEST_F(NurbsTest, WorldDataKeepsLocalPointsAndAMatrix)
{
    mel("nurbsPlane -n wall -ax 0 1 1 -w 2; scale 1 3 1 wall; move 10 0 0 wall");
    const MObject world = data("wallShape.worldSpace[0]");
    const MFnNurbsSurface surface(world);
    const double half = std::sqrt(0.5);
    // The corner stays local in object space; the matrix then multiplies y by 3 and adds 10 to x.
    EXPECT_TRUE(isNear(pointAt(surface, 1, 1), {1, half, -half}));
    EXPECT_TRUE(isNear(pointAt(surface, 1, 1, MSpace::kWorld), {11, 3 * half, -half}));

    // Uneven scale changes which point is closest.
    const MVector normal = MVector(0, 1, 3).normal();
    double u = 0, v = 0;
    // The target is one unit along the world normal from the centre, so the centre must be found.
    // The scale turns the local normal (0, 1, 1) to (0, 1, 3), so a search among local points
    // would land elsewhere.
    surface.closestPoint(MPoint(10, 0, 0) + normal, &u, &v, false, 1e-3, MSpace::kWorld);
    EXPECT_TRUE(isNear(surface.normal(0.5, 0.5, MSpace::kWorld), normal));
    EXPECT_TRUE(isNear({u, v}, {0.5, 0.5}));
    surface.closestPoint({50, 0, 0}, &u, &v, false, 1e-3, MSpace::kWorld);
    EXPECT_EQ(u, 1);

    mel("createNode nurbsSurface -n layer -p wall; createNode nurbsSurface -n follower;"
        "connectAttr wallShape.worldSpace[0] follower.create");
    MObject owner = MFnNurbsSurfaceData().create();
    MObject copy = MFnNurbsSurface().copy(world, owner);
    // The layer hangs under the wall, so its centre is at 20 after the move just if the copy
    // brought the local points without the old matrix; with its 10 added, it would be at 30. The
    // follower has a transform of its own at the origin and gets the 20 through the connection.
    plug("layer.create").setValue(copy);
    mel("move 20 0 0 wall");
    for (const char* name : {"layer", "follower"})
        EXPECT_TRUE(isNear(pointAt(MFnNurbsSurface(path(name)), 0.5, 0.5, MSpace::kWorld), {20, 0, 0})) << name;
}

TEST_F(NurbsTest, WorldSpaceOfAShapeNeedsAPathToIt)
{
    mel("nurbsPlane -n wall -ax 0 0 1; move 10 0 0 wall; circle -n ring; move 0 7 0 ring");
    const MObject wall = node("wallShape");
    const MObject ring = node("ringShape");
    MPointArray cvs;
    MPoint point;
    MStatus closest;
    // Runs before the list below, which copies the status it leaves.
    MFnNurbsSurface(wall).closestPoint({}, nullptr, nullptr, false, 1e-3, MSpace::kWorld, &closest);
    for (const MStatus status :
         {MFnNurbsSurface(wall).getCVs(cvs, MSpace::kWorld), MFnNurbsSurface(wall).getCV(0, 0, point, MSpace::kWorld),
          MFnNurbsSurface(wall).getPointAtParam(0.5, 0.5, point, MSpace::kWorld), closest,
          MFnNurbsSurface(wall).setCVs(MPointArray(16), MSpace::kWorld),
          MFnNurbsCurve(ring).getPointAtParam(0, point, MSpace::kWorld)})
        EXPECT_EQ(status, MS::kInvalidParameter);
    EXPECT_TRUE(isNear(pointAt(MFnNurbsSurface(wall), 0.5, 0.5), {0, 0, 0})) << "the refused CVs were not set";

    EXPECT_TRUE(isNear(pointAt(MFnNurbsSurface(path("wall")), 0.5, 0.5, MSpace::kWorld), {10, 0, 0}));
    EXPECT_TRUE(MFnNurbsCurve(path("ring")).getPointAtParam(0, point, MSpace::kWorld));
    // The circle has radius 1, so y is between 6 and 8: the tolerance accepts any point on it but
    // not one on a circle left at the origin.
    EXPECT_NEAR(point.y, 7, 1.5);
}

TEST_F(NurbsTest, EditingACopyLeavesTheOriginalAlone)
{
    const MObject original = makeOctant();
    MFnNurbsSurface copy;
    MObject owner = MFnNurbsSurfaceData().create();
    copy.copy(original, owner);
    // A search before the edit: should anything about the old CVs be kept from it, the search
    // after setCVs() would give a wrong point.
    copy.closestPoint({3, 0, 0});
    MPointArray cvs;
    copy.getCVs(cvs);
    for (MPoint& cv : itemsOf(cvs))
        cv = cv * 10;
    ASSERT_TRUE(copy.setCVs(cvs));
    // The radius grew from 2 to 20 in the copy, while the original still starts at (2, 0, 0). The
    // octant has nine CVs, so eight are refused.
    EXPECT_TRUE(isNear(copy.closestPoint({0, 30, 0}), {0, 20, 0}));
    EXPECT_TRUE(isNear(pointAt(MFnNurbsSurface(original), 0, 0), {2, 0, 0}));
    EXPECT_FALSE(copy.setCVs(MPointArray(8)));
}

TEST_F(NurbsTest, BadKnotsAndCountsMakeNoSurface)
{
    const std::vector<MPoint> four(4);
    // Shows that four CVs with these knots do make a surface, even with all points in one place,
    // so each failure below is due to the one thing changed.
    EXPECT_FALSE(makeSurface(1, {0, 1}, 1, {0, 1}, four).isNull());
    // In turn: falling knots, a domain of no length, a knot that is not a number, a knot too many
    // for the CVs, and none at all.
    for (const std::vector<double>& knots : {std::vector<double>{1, 0}, {0, 0}, {0, std::nan("")}, {0, 1, 2}, {}})
        EXPECT_TRUE(makeSurface(1, knots, 1, {0, 1}, four).isNull());
    EXPECT_TRUE(makeSurface(0, {0, 1}, 1, {0, 1}, four).isNull());

    MStatus status;
    MPoint point;
    // Binding to a null object fails, but the function set can still be asked: it counts no CVs
    // and refuses to evaluate.
    const MFnNurbsSurface unbound(MObject::kNullObj, &status);
    EXPECT_FALSE(status);
    EXPECT_EQ(unbound.numCVsInU(), 0);
    EXPECT_FALSE(unbound.getPointAtParam(0, 0, point));
}

TEST_F(NurbsTest, TrimsCutTheRegionTheClosestPointAndTheTessellation)
{
    mel("nurbsPlane -n wall -ax 0 0 1 -w 10");
    // The loops are in u and v. The outer one cuts off the corner at (1, 1), a triangle with legs
    // of 0.6, and the hole is a square of side 0.3.
    ASSERT_TRUE(host::trimSurface(node("wallShape"), {.outer = {{0, 0}, {1, 0}, {1, 0.4}, {0.4, 1}, {0, 1}},
                                                      .holes = {{{0.2, 0.2}, {0.2, 0.5}, {0.5, 0.5}, {0.5, 0.2}}}}));
    MFnNurbsSurface copy;
    MObject owner = MFnNurbsSurfaceData().create();
    copy.copy(data("wallShape.worldSpace[0]"), owner);
    EXPECT_TRUE(copy.isTrimmedSurface());
    EXPECT_TRUE(copy.isPointInTrimmedRegion(0.1, 0.3));
    // A corner on the outline itself counts as inside.
    EXPECT_TRUE(copy.isPointInTrimmedRegion(1, 0));
    EXPECT_FALSE(copy.isPointInTrimmedRegion(0.3, 0.3));
    EXPECT_FALSE(copy.isPointInTrimmedRegion(0.9, 0.9));

    // The plane is 10 wide, so the target lies over (0.45, 0.37), inside the hole. The hole's side
    // at u = 0.5 is nearest, which is x = 0. With the trim ignored, as in the next call, the point
    // straight below is found.
    EXPECT_TRUE(isNear(copy.closestPoint({-0.5, -1.3, 2}), {0, -1.3, 0}, 1e-5));
    EXPECT_TRUE(isNear(copy.closestPoint({-0.5, -1.3, 2}, nullptr, nullptr, true), {-0.5, -1.3, 0}));
    // Of 100 square units the corner takes 0.18 and the hole 0.09, hence 18 and 9.
    EXPECT_NEAR(areaOf(tessellated("wall")), 100 - 18 - 9, 0.1);
}

TEST_F(NurbsTest, ACylinderTessellatesIntoAWeldedTubeThatFacesOutwards)
{
    mel("cylinder -n tube -ax 0 1 0 -r 2 -hr 3");
    MObject mesh = tessellated("tube");
    // The height is the radius 2 times the ratio 3. Flat triangles cut inside the round wall, so
    // the area is not exact.
    EXPECT_NEAR(areaOf(mesh), 2 * pi * 2 * 6, 0.2);
    for (MItMeshPolygon face(mesh); !face.isDone(); face.next()) {
        MVector normal;
        face.getNormal(normal);
        ASSERT_EQ(face.polygonVertexCount(), 3u);
        // Compares with the direction away from the axis at one corner: a face turned inwards
        // would give about -1.
        ASSERT_GT(normal * MVector(face.point(0).x, 0, face.point(0).z).normal(), 0.99);
    }
    for (MItMeshEdge edge(mesh); !edge.isDone(); edge.next()) {
        int faces = 0;
        edge.numConnectedFaces(faces);
        // Both ends lie at y = 3 or both at y = -3. Any other edge needs two faces, and one along
        // the seam has them just if the two sides of the seam use the same vertices.
        const bool isRim = std::abs(edge.point(0).y + edge.point(1).y) > 5.999;
        ASSERT_EQ(faces, isRim ? 1 : 2);
    }
}

TEST_F(NurbsTest, PeriodicCurvesCountTheirRepeatedCVs)
{
    const MFnNurbsCurve square(path(text("curve -d 1 -per on -p .5 .5 0 -p -.5 .5 0 -p -.5 -.5 0 -p .5 -.5 0 "
                                         "-p .5 .5 0 -k -1 -k 0 -k 1 -k 2 -k 3")));
    double start = 0, end = 0, param = 0;
    square.getKnotDomain(start, end);
    EXPECT_EQ((std::array{start, end}), (std::array{-1.0, 3.0}));
    // The last CV repeats the first and is counted, so four sides have five CVs, and with degree 1
    // as many knots.
    EXPECT_EQ((std::array{square.numCVs(), square.numKnots(), square.numSpans()}), (std::array{5, 5, 4}));
    EXPECT_TRUE(isNear(square.closestPoint({3, 0.25, 1}, &param), {0.5, 0.25, 0}));
    // The nearest side goes from y = -0.5 at knot 2 to y = 0.5 at knot 3, and 0.25 is three
    // quarters of the way.
    EXPECT_NEAR(param, 2.75, 1e-12);

    const MFnNurbsCurve circle(path(texts("circle -r 2").front()));
    EXPECT_EQ(circle.form(), MFnNurbsCurve::kPeriodic);
    // Eight spans of degree 3 need 8 + 3 CVs, the last three repeating the first. The knots start
    // two before the domain, hence -2.
    EXPECT_EQ(circle.numCVs(), 11);
    EXPECT_EQ(circle.knot(0), -2);
    // Knots 0 and 8 are the same point on the circle, so the seam is met from both ends.
    for (int knot = 0; knot <= 8; ++knot) {
        const MVector outward(-std::sin(knot * pi / 4), std::cos(knot * pi / 4), 0);
        MPoint point;
        circle.getPointAtParam(knot, point);
        EXPECT_TRUE(isNear(point, outward * 2, 1e-12));
        EXPECT_TRUE(isNear(circle.closestPoint(outward * 9), point));
    }
}

TEST_F(NurbsTest, NoSampleOfATangledCurveIsNearerThanTheClosestPoint)
{
    std::string command = "curve -d 3";
    for (int i = 0; i < 13; ++i) {
        const MVector cv = randomVector(5);
        // The text keeps six decimals, so the curve's CVs are not quite those drawn. This does no
        // harm, as the samples are taken from the finished curve.
        command += " -p " + std::to_string(cv.x) + ' ' + std::to_string(cv.y) + ' ' + std::to_string(cv.z);
    }
    const MFnNurbsCurve curve(path(text(command)));
    // Thirteen CVs of degree 3 make ten spans, so the domain is 0 to 10, and 2001 samples in steps
    // of 1/200 include both ends.
    std::vector<MPoint> samples(2001);
    for (int i = 0; i <= 2000; ++i)
        curve.getPointAtParam(i / 200.0, samples[i]);
    for (int trial = 0; trial < 300; ++trial) {
        const MPoint target = randomVector(8);
        double nearest = 1e9;
        for (const MPoint& sample : samples)
            nearest = std::min(nearest, sample.distanceTo(target));
        ASSERT_LE(curve.closestPoint(target).distanceTo(target), nearest + 1e-9) << trial;
    }
}

} // namespace
