/*
 * Runs the geometry models inside the evaluation of a probe node in a real Maya scene. A test
 * declares the probe for one kind of data, connects a scene shape to its input, then builds models
 * on the two data handles while the node computes. Results are checked on the model itself, and
 * after the evaluation through the output plug, as another node would see them. The fixture holds
 * both attribute objects, so the probe must be created before a body can ask for handles. Refusals
 * are checked as printed text, and reading that text also empties it.
 */
#include "ProbeTest.h"
#include "support/Values.h"

#include "core/geometry/BestFitBox.h"
#include "core/geometry/Curve.h"
#include "core/geometry/DebrisMeshBuilder.h"
#include "core/geometry/Mesh.h"
#include "core/geometry/MeshBuilder.h"
#include "core/geometry/Surface.h"
#include "core/geometry/SurfaceInput.h"
#include "core/geometry/SurfaceOutput.h"

#include <maya/MEulerRotation.h>

#include <cmath>

namespace {

using support::contains;
using support::isNear;
using Doubles = std::vector<double>;
using Ints = std::vector<int>;
constexpr auto objectSpace = MSpace::kObject;
constexpr auto worldSpace = MSpace::kWorld;

/// The probe has an input and an output for one kind of geometry.
class Models : public ProbeTest {
protected:
    void createProbe(MFnData::Type type)
    {
        ProbeTest::createProbe([&](AttributeTable& table) {
            table.data(input, "In", "in", type);
            table.data(output, "Out", "out", type);
        });
    }

    // Runs the body inside compute, because the handles belong to the data block of that
    // evaluation. A result needed later must go to the output or into a captured variable; the
    // handles themselves must not be kept.
    void withHandles(const std::function<void(MDataHandle, MDataHandle)>& body)
    {
        compute([&](MDataBlock& block) { body(block.inputValue(input), block.outputValue(output)); });
    }

    /// 4 x 4 in the xy plane, with two linear spans in u and four in v, moved to z = 10.
    void connectWall()
    {
        createProbe(MFnData::kNurbsSurface);
        // Degree 1 with 2 and 4 spans gives 3 x 5 points, numbered with v running fastest: index =
        // 5 * u + v. The worldSpace plug hands over the move to z = 10 as the matrix of the
        // geometry.
        mel("nurbsPlane -name wall -ax 0 0 1 -w 4 -lr 1 -d 1 -u 2 -v 4; setAttr wall.tz 10;"
            "connectAttr wallShape.worldSpace[0] probe.In");
    }

    MObject input;
    MObject output;
};

TEST_F(Models, ASurfaceAnswersInTheSpaceAskedFor)
{
    connectWall();
    withHandles([](MDataHandle in, MDataHandle) {
        const Surface wall(in, false);
        ASSERT_EQ(wall.numPoints(), 15);
        EXPECT_EQ(wall.geometryMatrix(3, 2), 10);
        // Point 6 has u = 1 and v = 1 in the grid, so x = -2 + 2 = 0 and y = -2 + 1 = -1.
        EXPECT_TRUE(isNear(wall.points[6], {0, -1, 10}));
        EXPECT_TRUE(isNear(wall.point(6), {0, -1, 10}));
        // Parameters run from 0 to 1 over a width of 4, so 0.75 gives x = 1 and 0.25 gives y = -1.
        // The third argument moves the result along the normal: below, 2 turns z = 10 into 12.
        EXPECT_TRUE(isNear(wall.pointAtParam(0.75, 0.25, 0, objectSpace), {1, -1, 0}));
        EXPECT_TRUE(isNear(wall.pointAtParam(0.75, 0.25, 2, worldSpace), {1, -1, 12}));
        EXPECT_TRUE(isNear(wall.normalAtPoint(6, worldSpace), {0, 0, 1}));

        MVector alongU, alongV;
        EXPECT_TRUE(wall.getTangents(0.3, 0.3, objectSpace, alongU, alongV));
        EXPECT_TRUE(isNear(alongU.normal(), {1, 0, 0}) && isNear(alongV.normal(), {0, 1, 0}));

        int cv = 0, spanU = 0, spanV = 0;
        double u = 0, v = 0;
        // v is (0.4 + 2) / 4 = 0.6. With 2 and 4 spans, u = 0.75 lies in span 1 and v = 0.6 in
        // span 2, and the point index is 1 * 5 + 2 = 7.
        const MPoint closest = wall.closestPointSpan({1, 0.4, 3}, objectSpace, &cv, &spanU, &spanV, &u, &v);
        EXPECT_TRUE(isNear(closest, {1, 0.4, 0}, 0.1));
        EXPECT_TRUE(isNear({u, v, 0}, {0.75, 0.6, 0}, 0.03));
        EXPECT_EQ((Ints{spanU, spanV, cv}), (Ints{1, 2, 7}));
        // 0.5 ends span 0 in u and span 1 in v, hence 0 * 5 + 1 = 1. Counted to the spans after
        // it, it would give 7.
        EXPECT_EQ(wall.cvIndexAtParam(0.5, 0.5), 1) << "a parameter on a knot counts to the span before it";
    });
}

TEST_F(Models, ASurfaceIsRebuiltFromItsTopologyOrWithMovedCVs)
{
    connectWall();
    const auto outputPoint = [&] {
        MObject surface = data("probe.Out");
        MPoint p;
        MFnNurbsSurface(surface).getPointAtParam(0.75, 0.25, p, worldSpace);
        return p;
    };
    withHandles([](MDataHandle in, MDataHandle out) {
        Surface copy(out, true);
        // The source is a temporary that dies with this statement, so the copy must not depend on
        // it when create runs.
        copy.copyTopology(Surface(in, false));
        // Stretches the u knots from 0..1 to -3..5. If normalizeKnots did not undo this, u = 0.75
        // would fall at (0.75 + 3) / 8 of the width, and the point read afterwards would have x =
        // -0.125 instead of 1.
        for (unsigned k = 0; k < copy.knotsU.length(); ++k)
            copy.knotsU[k] = copy.knotsU[k] * 8 - 3;
        copy.normalizeKnots();
        EXPECT_FALSE(copy.create().isNull());
    });
    EXPECT_TRUE(isNear(outputPoint(), {1, -1, 0}));

    withHandles([](MDataHandle in, MDataHandle out) {
        const SurfaceInput source(in);
        SurfaceOutput layer(out);
        layer.copyTopology(source);
        // The inverse matrix moves by -10 and acts on object-space points at z = 0, so the output
        // lies at z = -10.
        layer.transformCVs(source.geometryMatrix.inverse());
        EXPECT_FALSE(layer.create(source.object).isNull());
        // A null object makes creation fail with a message. It comes second on purpose of the
        // check below: the surface made by the line before must still be on the output.
        EXPECT_TRUE(layer.create(MObject()).isNull());
    });
    EXPECT_TRUE(isNear(outputPoint(), {1, -1, -10}));
    EXPECT_TRUE(contains(takeErrors(), "Error in creating surface: "));
}

TEST_F(Models, ReadShapesThroughTheirPaths)
{
    mel("nurbsPlane -name wall -d 3 -u 1 -v 2; curve -name rail -d 1 -p 0 0 0 -p 4 0 0; polyCube -name box;"
        "setAttr box.ty 5; setAttr rail.ty 5");
    const auto read = [&](VoModel& model, const char* name) {
        MDagPath shape = path(name);
        shape.extendToShape();
        model.readDagPath(shape);
        EXPECT_TRUE(model.status);
        return model.pointCount;
    };
    Surface wall(MDataHandle(), false);
    Curve rail(false);
    Mesh box(MDataHandle(), false);
    // The braces evaluate from left to right. A surface has spans plus degree points in each
    // direction, here (1 + 3) * (2 + 3) = 20.
    EXPECT_EQ((Ints{read(wall, "wall"), read(rail, "rail"), read(box, "box")}), (Ints{20, 2, 8}));
    EXPECT_TRUE(contains(takeOutput(), "wallShape\n"));
    EXPECT_TRUE(isNear(rail.point(1), {4, 5, 0}));
    EXPECT_NEAR(box.point(0).y, 5, 0.5);
}

TEST_F(Models, GeometryThatHasGoneReadsAsEmpty)
{
    connectWall();
    withHandles([&](MDataHandle in, MDataHandle nothing) {
        // The surface is loaded with the wall and then read again from the unwritten output, so
        // nothing of the wall may survive.
        Surface surface(in, false);
        surface.readHandle(nothing);
        Curve curve(nothing, false);
        Mesh mesh(nothing, false);
        for (VoModel* model : std::initializer_list<VoModel*>{&surface, &curve, &mesh}) {
            MVector tangent;
            EXPECT_FALSE(model->status);
            EXPECT_EQ(model->numPoints() + model->points.length(), 0u);
            EXPECT_TRUE(isNear(model->point(0), {}));
            EXPECT_TRUE(isNear(model->pointAtParam(0.5, 0.5, 1, objectSpace), {}));
            EXPECT_FALSE(model->getTangents(0, 0, objectSpace, tangent, tangent));
            // This call and the two after it have no expectation: they must simply return when
            // there are no points, no knots and no places for the results.
            model->closestPointSpan({}, objectSpace, nullptr, nullptr, nullptr, nullptr, nullptr);
            model->normalizeKnots();
            model->makeUniformKnots(0, 1);
        }
        EXPECT_EQ(curve.numEditPoints() + curve.cachedNumEditPoints(), 0);
        EXPECT_TRUE(surface.create().isNull() && curve.create().isNull());
        EXPECT_FALSE(SurfaceInput(nothing).status);
    });
    const std::string errors = takeErrors();
    for (const char* text : {"A)Error createing surface function set: ", "ERRROR creating curve function --set:",
                             "Error createing mesh function set: ", "d)Error createing surface function set: ",
                             "Error in creating curve(jjj): "})
        EXPECT_TRUE(contains(errors, text));
    // Three models were asked for tangents, yet the whole output must be this one line.
    EXPECT_EQ(takeOutput(), "GetTangent ---------------------- Fail \n");
}

TEST_F(Models, ACurveIsRebuiltWithUniformKnots)
{
    createProbe(MFnData::kNurbsCurve);
    // Each x is the mean of three neighbouring knots, such as (0 + 3 + 6) / 3 = 3, which makes x
    // equal to the parameter along the whole curve. The curve command names the transform, so the
    // name of the shape is looked up.
    mel("curve -name rail -d 3 -p 0 0 0 -p 1 0 0 -p 3 0 0 -p 5 0 0 -p 6 0 0 -k 0 -k 0 -k 0 -k 3 -k 6 -k 6 -k 6;"
        "string $shapes[] = `listRelatives -shapes rail`; connectAttr ($shapes[0] + \".worldSpace[0]\") probe.In");
    withHandles([](MDataHandle in, MDataHandle out) {
        Curve rail(in, false);
        EXPECT_EQ(rail.numEditPoints(), 3);
        EXPECT_EQ(rail.editPointParam(1), 3);
        EXPECT_NEAR(rail.closestParam({4.5, 1, 0}, objectSpace), 4.5, 0.001);
        int span = 0;
        rail.closestPointSpan({4.5, 1, 0}, objectSpace, nullptr, &span, nullptr, nullptr, nullptr);
        // The curve has two spans, so 3 is not a span counted from zero. It matches the place in
        // the knot array 0, 0, 0, 3, 6, 6, 6 of the last knot before 4.5.
        EXPECT_EQ(span, 3);

        Curve copy(out, true);
        copy.copyTopology(rail);
        copy.makeUniformKnots(0, 2);
        // Five points of degree 3 need 5 + 3 - 1 = 7 knots: three equal ones at each end and one
        // halfway.
        EXPECT_EQ(valuesOf(copy.knots), (Doubles{0, 0, 0, 1, 2, 2, 2}));
        MObject made = copy.create();
        EXPECT_EQ(MFnNurbsCurve(made).numSpans(), 2);

        // Two points cannot carry a cubic, and the edit points follow the lowered degree.
        rail.pointCount = 2;
        rail.makeUniformKnots(1, 4);
        EXPECT_EQ(rail.degree, 1);
        EXPECT_EQ(rail.cachedNumEditPoints(), 2);
        EXPECT_EQ((Doubles{rail.cachedEditPointParam(0), rail.cachedEditPointParam(1)}), (Doubles{1, 4}));
        // numPoints still answers for the attached curve with its five points, whatever pointCount
        // has been set to.
        EXPECT_EQ(rail.numPoints(), 5);
    });
}

TEST_F(Models, APeriodicCurveOpensWhenItsKnotsAreClamped)
{
    createProbe(MFnData::kNurbsCurve);
    mel("circle -name ring; connectAttr ringShape.worldSpace[0] probe.In");
    withHandles([](MDataHandle in, MDataHandle out) {
        Curve copy(out, true);
        copy.copyTopology(Curve(in, false));
        EXPECT_EQ(copy.form, MFnNurbsCurve::kPeriodic);
        // Clamped end knots no longer wrap round the seam as a periodic curve requires, so the
        // form has to become open for Maya to accept the curve.
        copy.makeUniformKnots(0, 1);
        EXPECT_FALSE(copy.create().isNull());
        EXPECT_EQ(copy.form, MFnNurbsCurve::kOpen);
    });
}

// Works for any type with these fields. The vertex count is named differently in the mesh and the
// builders, so the caller must set it before creating anything.
template <class Builder>
void fillTriangle(Builder& builder)
{
    for (const float x : {0.0f, 1.0f, 2.0f})
        builder.points.append(x, x * x, 0);
    builder.polygonCount = 1;
    builder.polygonCounts = arrayOf<MIntArray>({3});
    builder.polygonConnects = arrayOf<MIntArray>({0, 1, 2});
}

TEST_F(Models, ARefusedMeshLeavesTheOutputButARefusedBuilderEmptiesIt)
{
    createProbe(MFnData::kMesh);
    withHandles([](MDataHandle, MDataHandle out) {
        Mesh mesh(out, true);
        fillTriangle(mesh);
        mesh.pointCount = 3;
        mesh.create();
        // Vertices 0 to 2 exist, so Maya refuses corner 9. create then still returns the mesh from
        // the call before.
        mesh.polygonConnects[2] = 9;
        EXPECT_FALSE(mesh.create().isNull());
    });
    EXPECT_TRUE(contains(takeErrors(), "Error in creating mesh: "));
    EXPECT_EQ(meshPoints("probe.Out").size(), 3u);

    withHandles([](MDataHandle, MDataHandle out) {
        DebrisMeshBuilder builder(out, true);
        fillTriangle(builder);
        builder.vertexCount = 3;
        builder.createMesh();
        EXPECT_TRUE(builder.status);
        builder.polygonConnects[2] = 9;
        builder.createMesh();
        EXPECT_FALSE(builder.status);

        builder.vertexVectors.append({0, 1, 0});
        builder.clear();
        EXPECT_EQ(builder.points.length() + builder.polygonConnects.length() + builder.vertexCount, 0u);
        EXPECT_EQ(builder.vertexVectors.length(), 1u);
    });
    EXPECT_EQ(takeErrors(), "");
    EXPECT_TRUE(meshPoints("probe.Out").empty());
}

TEST_F(Models, ABuilderMakesItsReferenceMeshAndThePlaceholder)
{
    createProbe(MFnData::kMesh);
    MeshBuilder builder;
    withHandles([&](MDataHandle, MDataHandle out) {
        // The builder outlives each evaluation, so it needs the current handle before it writes.
        builder.handle = out;
        fillTriangle(builder);
        builder.vertexCount = 3;
        builder.refPoints = builder.points;
        builder.refPoints[2].z = 7;
        EXPECT_TRUE(builder.assignUVs(builder.createRefMesh()));
    });
    EXPECT_TRUE(isNear(meshPoints("probe.Out").at(2), {2, 4, 7}));

    withHandles([&](MDataHandle, MDataHandle out) {
        builder.handle = out;
        EXPECT_TRUE(builder.assignUVs(builder.createPlaceholderMesh()));
    });
    MObject placeholder = data("probe.Out");
    MFnMesh mesh(placeholder);
    MIntArray counts, vertices;
    mesh.getVertices(counts, vertices);
    // This is a closed tetrahedron. Each edge is used once in each direction, as 1 to 0 in the
    // first face and 0 to 1 in the second, so all faces wind the same way.
    EXPECT_EQ(valuesOf(vertices), (Ints{2, 1, 0, 0, 1, 3, 1, 2, 3, 2, 0, 3}));
    EXPECT_EQ(valuesOf(builder.faceIds), (Ints{0, 1, 2, 3}));
    EXPECT_TRUE(isNear(meshPoints("probe.Out").at(3), {0, 100000, 0.001}));
    float u = 0, v = 0;
    mesh.getPolygonUV(3, 2, u, v);
    EXPECT_TRUE(isNear({u, v, 0}, {0.1, 0, 0}));
}

/// An array goes once a mesh holds it or the owner makes it again, stays when the owner keeps it or when it is the
/// only copy, and what a mesh holds comes back from it.
TEST_F(Models, HeldArraysGoWhereAMeshHoldsThemAndComeBackFromIt)
{
    createProbe(MFnData::kMesh);
    withHandles([](MDataHandle, MDataHandle out) {
        MeshBuilder builder(out);
        fillTriangle(builder);
        builder.vertexCount = 3;
        builder.refPoints = builder.points;
        builder.uValues = arrayOf<MFloatArray>({0, 1, 0});
        builder.vValues = arrayOf<MFloatArray>({0, 0, 1});
        builder.uvCounts = arrayOf<MIntArray>({3});
        builder.uvIds = arrayOf<MIntArray>({0, 1, 2});
        builder.vertexVectors.setLength(3);
        const MeshBuilder filled = builder;
        const auto everything = {HeldArrays::Points,  HeldArrays::RefPoints, HeldArrays::FaceSizes,
                                 HeldArrays::Corners, HeldArrays::UVs,       HeldArrays::Normals};

        HeldArrays held;
        // Naming Points says which array gave the mesh its vertices. refPoints has equal values
        // but is in no mesh, so it has to stay.
        held.madeMesh(HeldArrays::Points, builder.createMesh(), builder.status);
        held.doneWith(builder.arrays(), everything);
        EXPECT_EQ(builder.points.length() + builder.polygonCounts.length() + builder.polygonConnects.length(), 0u);
        EXPECT_EQ(builder.vertexVectors.length(), 0u);
        // No mesh holds these, and the owner cannot make them again.
        EXPECT_EQ(builder.refPoints.length(), 3u);
        EXPECT_EQ(valuesOf(builder.uvIds), (Ints{0, 1, 2}));
        held.readBack(builder.arrays());
        EXPECT_EQ(valuesOf(builder.polygonConnects), valuesOf(filled.polygonConnects));
        EXPECT_EQ(valuesOf(builder.polygonCounts), (Ints{3}));
        EXPECT_EQ(builder.points[2].y, 4);

        // The first list is what the owner keeps, the second what it can make again. Points and
        // corners therefore stay (3 + 3 = 6) although a mesh holds them, and refPoints goes
        // although none does.
        HeldArrays keeps({HeldArrays::Points, HeldArrays::Corners}, {HeldArrays::RefPoints});
        keeps.madeMesh(HeldArrays::Points, builder.createMesh(), builder.status);
        keeps.doneWith(builder.arrays(), everything);
        EXPECT_EQ(builder.points.length() + builder.polygonConnects.length(), 6u);
        EXPECT_EQ(builder.polygonCounts.length() + builder.refPoints.length(), 0u);
        keeps.giveBack(builder.arrays(), HeldArrays::Points);
        EXPECT_EQ(builder.points.length(), 0u);

        // Maya refuses the corners: the builder's arrays are the only copy.
        builder = filled;
        builder.polygonConnects[2] = 9;
        HeldArrays refused;
        refused.madeMesh(HeldArrays::Points, builder.createMesh(), builder.status);
        refused.doneWith(builder.arrays(), everything);
        EXPECT_EQ(builder.points.length() + builder.polygonConnects.length(), 6u);
    });
}

TEST(BestFitBox, HoldsATurnedPlankTightly)
{
    const MMatrix turn = MEulerRotation(0.3, 0.7, -0.5).asMatrix();
    MPointArray corners;
    // Bits 0, 1 and 2 of i pick the signs of x, y and z for a plank of 1 x 0.2 x 4, which is
    // turned about the origin before it is moved.
    for (int i = 0; i < 8; ++i)
        corners.append(MPoint(i & 1 ? 0.5 : -0.5, i & 2 ? 0.1 : -0.1, i & 4 ? 2 : -2) * turn + MVector(3, 4, 5));

    const OrientedBox box = bestFitBox(corners);
    const MMatrix toBox = MEulerRotation(box.rotation).asMatrix().inverse();
    for (unsigned i = 0; i < corners.length(); ++i) {
        const MVector local = (MVector(corners[i]) - box.centre) * toBox;
        for (unsigned axis = 0; axis < 3; ++axis)
            EXPECT_LE(std::abs(local[axis]), box.halfExtents[axis] + 1e-3);
    }
    // The plank itself gives 0.1 and the limit is twice that. A box along the world axes would
    // exceed 1, so the fit has to follow the turn.
    EXPECT_LT(box.halfExtents.x * box.halfExtents.y * box.halfExtents.z, 2 * (0.5 * 0.1 * 2));
    EXPECT_EQ(bestFitBox(MPointArray()).halfExtents.length(), 0);
}

} // namespace
