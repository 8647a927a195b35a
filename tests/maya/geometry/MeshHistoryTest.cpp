#include "support/SceneTest.h"
#include "support/TestNodeType.h"

#include "graph/Node.h"

#include <maya/MDataBlock.h>
#include <maya/MFloatPointArray.h>
#include <maya/MFnMesh.h>
#include <maya/MFnMeshData.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MIntArray.h>
#include <maya/MItMeshEdge.h>
#include <maya/MItMeshPolygon.h>
#include <maya/MPxNode.h>

#include <functional>

namespace {

/// Makes a new fan of triangles about the origin, the first as wide as `in`, whenever it is asked for its mesh.
struct TriangleSource : MPxNode {
    static inline MObject in, triangles, outMesh;

    static MStatus initialize()
    {
        in = MFnNumericAttribute().create("in", "in", MFnNumericData::kDouble, 1);
        triangles = MFnNumericAttribute().create("triangles", "tr", MFnNumericData::kInt, 1);
        outMesh = MFnTypedAttribute().create("outMesh", "om", MFnData::kMesh);
        addAttribute(in);
        addAttribute(triangles);
        addAttribute(outMesh);
        attributeAffects(triangles, outMesh);
        return attributeAffects(in, outMesh);
    }

    MStatus compute(const MPlug& plug, MDataBlock& data) override
    {
        if (beforeBuilding)
            beforeBuilding();
        const auto width = static_cast<float>(data.inputValue(in).asDouble());
        const int count = data.inputValue(triangles).asInt();
        MObject mesh = MFnMeshData().create();
        MFloatPointArray points;
        points.append(MFloatPoint(0, 0, 0));
        points.append(MFloatPoint(width, 0, 0));
        MIntArray corners;
        for (int triangle = 0; triangle < count; ++triangle) {
            points.append(MFloatPoint(static_cast<float>(-triangle), 1, 0));
            for (const int corner : {0, triangle + 1, triangle + 2})
                corners.append(corner);
        }
        MFnMesh().create(count + 2, count, points, MIntArray(count, 3), corners, mesh);
        data.outputValue(outMesh).set(mesh);
        return data.setClean(plug);
    }

    std::function<void()> beforeBuilding;
};

class MeshHistoryTest : public support::SceneTest {
protected:
    MeshHistoryTest()
    {
        mel("createNode triangleSource -n source; createNode mesh -n shape; connectAttr source.om shape.inMesh");
    }

    TriangleSource& source() { return *static_cast<TriangleSource*>(MFnDependencyNode(node("source")).userNode()); }

    bool holdsData(const std::string& plugName)
    {
        const host::Slot* slot = host::Plug(plug(plugName)).find();
        return slot && slot->value.data();
    }

private:
    support::TestNodeType<TriangleSource> m_type{"triangleSource", 0x7f10};
};

TEST_F(MeshHistoryTest, AShapeLetsGoOfItsOldMeshBeforeTheNextIsBuilt)
{
    const MObject kept = data("shape.worldMesh[0]");
    int builds = 0;
    source().beforeBuilding = [&] {
        ++builds;
        for (const char* held : {"shape.inMesh", "shape.outMesh", "shape.worldMesh[0]"})
            EXPECT_FALSE(holdsData(held)) << held;
    };
    set("source.in", 2);
    MFloatPointArray points;
    MFnMesh(data("shape.worldMesh[0]")).getPoints(points);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(points[1].x, 2);
    // What a caller holds is its own, as in Maya.
    MFnMesh(kept).getPoints(points);
    EXPECT_EQ(points[1].x, 1);
}

TEST_F(MeshHistoryTest, AWalkOverTheShapeFollowsTheMeshThatItsHistoryBuildsOnTheWay)
{
    // The mesh that the walks began on is still held here, and each next one is built in its place.
    const MObject first = data("shape.inMesh");
    MItMeshEdge edge(path("shape"));
    MItMeshPolygon face(node("shape"));
    ASSERT_TRUE(edge.next());
    set("source.triangles", 3);
    EXPECT_EQ(edge.point(0).x, 1);
    // Seven edges now: the walk goes on past the third.
    for (int step = 0; step < 3; ++step)
        ASSERT_TRUE(edge.next());
    EXPECT_EQ(edge.index(), 4);
    int faces = 0;
    for (; !face.isDone(); face.next())
        ++faces;
    EXPECT_EQ(faces, 3);

    // Back to one triangle, of three edges, and the walk at the fifth is over.
    set("source.triangles", 1);
    EXPECT_TRUE(edge.isDone());
    EXPECT_FALSE(edge.next());
    EXPECT_EQ(MFnMesh(first).numEdges(), 3);
}

} // namespace
