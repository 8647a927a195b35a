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
#include <maya/MPxNode.h>

#include <functional>

namespace {

/// Makes a new triangle, as wide as `in`, whenever it is asked for its mesh.
struct TriangleSource : MPxNode {
    static inline MObject in, outMesh;

    static MStatus initialize()
    {
        in = MFnNumericAttribute().create("in", "in", MFnNumericData::kDouble, 1);
        outMesh = MFnTypedAttribute().create("outMesh", "om", MFnData::kMesh);
        addAttribute(in);
        addAttribute(outMesh);
        return attributeAffects(in, outMesh);
    }

    MStatus compute(const MPlug& plug, MDataBlock& data) override
    {
        if (beforeBuilding)
            beforeBuilding();
        const auto width = static_cast<float>(data.inputValue(in).asDouble());
        MObject mesh = MFnMeshData().create();
        MFloatPointArray points;
        for (const MFloatPoint& point : {MFloatPoint(0, 0, 0), MFloatPoint(width, 0, 0), MFloatPoint(0, 1, 0)})
            points.append(point);
        const int corners[] = {0, 1, 2};
        MFnMesh().create(3, 1, points, MIntArray(1, 3), MIntArray(corners, 3), mesh);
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

} // namespace
