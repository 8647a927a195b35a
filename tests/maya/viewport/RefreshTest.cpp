/*
 * Checks when meshes are computed during a refresh and what the OBJ writer puts in its file.
 * Generator records its computes in a static list, so a test can compare exactly which nodes were
 * pulled and in what order. For the file, readObj() parses the output back into named objects
 * whose signed volume shows at once whether positions, scale and face direction are right.
 */
#include "support/SceneTest.h"
#include "support/TestNodeType.h"
#include "viewport/ObjWriter.h"
#include "viewport/Viewport.h"

#include <maya/MDataBlock.h>
#include <maya/MDataHandle.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MFnUnitAttribute.h>

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace {

using testing::ElementsAre;

/// Notes each compute. One named "busy" leaves its mesh dirty.
class Generator : public MPxNode {
public:
    static inline MObject time, mesh;
    // Shared by all instances, so it has to be cleared before each refresh that is to be judged.
    static inline std::vector<std::string> computed;

    static MStatus initialize()
    {
        addAttribute(time = MFnUnitAttribute().create("time", "t", MFnUnitAttribute::kTime));
        addAttribute(mesh = MFnTypedAttribute().create("mesh", "m", MFnData::kMesh));
        // Makes a change of time dirty the mesh, without which the second frame would compute
        // nothing.
        return attributeAffects(time, mesh);
    }

    MStatus compute(const MPlug& plug, MDataBlock& block) override
    {
        block.inputValue(time);
        computed.push_back(MFnDependencyNode(thisMObject()).name().asChar());
        // Success without setClean leaves the plug dirty, so a later pull would compute "busy"
        // again and show up as a second entry.
        return computed.back() == "busy" ? MStatus() : block.setClean(plug);
    }
};

using RefreshTest = support::SceneTest;

TEST_F(RefreshTest, PullsVisibleShapesOnceInDagOrderAndOutputPullsNothing)
{
    const support::TestNodeType<Generator> type("testGenerator", 0x7005);
    // latePlace is made first but then parented under busyPlace, where it comes after busyShape.
    // Creation order and DAG order thus differ, and the expected list tells them apart.
    mel(R"(for ($name in {"late", "hidden", "templated", "intermediate", "busy"}) {
               createNode transform -n ($name + "Place");
               createNode mesh -n ($name + "Shape") -p ($name + "Place");
               createNode testGenerator -n $name;
               connectAttr time1.outTime ($name + ".time");
               connectAttr ($name + ".mesh") ($name + "Shape.inMesh");
           }
           parent latePlace busyPlace;
           setAttr hiddenPlace.visibility 0;
           setAttr templatedShape.template 1;
           setAttr intermediateShape.intermediateObject 1;)");
    for (const int frame : {1, 2}) {
        Generator::computed.clear();
        goTo(frame);
        // Neither drawing nor writing may add to the list, even with the mesh of "busy" still
        // dirty. The templated shape is in the list, while the hidden and the intermediate one are
        // not.
        host::Viewport::open(32, 18)->draw();
        host::writeObj(workspace() / "a.obj");
        EXPECT_THAT(Generator::computed, ElementsAre("templated", "busy", "late"));
    }
}

struct ObjObject {
    std::string name;
    double volume = 0; ///< Enclosed by its faces; negative if they face inwards.
    int faces = 0;
};

std::vector<ObjObject> readObj(const std::filesystem::path& file)
{
    std::vector<ObjObject> objects;
    std::vector<MVector> points;
    int uvs = 0, normals = 0;
    std::ifstream stream(file);
    for (std::string keyword, rest; stream >> keyword && std::getline(stream >> std::ws, rest);) {
        std::istringstream words(rest);
        // Counts what has been read so far, so a face may refer just to coordinates and normals
        // that stand before it in the file.
        uvs += keyword == "vt";
        normals += keyword == "vn";
        if (keyword == "o")
            objects.push_back({rest});
        if (MVector point; keyword == "v" && words >> point.x >> point.y >> point.z)
            points.push_back(point);
        if (keyword != "f")
            continue;

        std::vector<MVector> face;
        char slash = 0;
        // Expects each corner as point/uv/normal with all three present; the loop ends where the
        // line does.
        for (int point = 0, uv = 0, normal = 0; words >> point >> slash >> uv >> slash >> normal;) {
            EXPECT_TRUE(uv >= 1 && uv <= uvs && normal >= 1 && normal <= normals) << rest;
            // OBJ indices start at 1. at() throws on an index out of range.
            face.push_back(points.at(point - 1));
        }
        // Splits the face into a fan around its first corner, two triangles for a quad. Each
        // triangle adds the signed volume of the tetrahedron it forms with the origin; over a
        // closed surface the parts outside cancel, wherever the solid stands.
        for (std::size_t corner = 2; corner < face.size(); ++corner)
            objects.back().volume += face[0] * (face[corner - 1] ^ face[corner]) / 6;
        ++objects.back().faces;
    }
    return objects;
}

TEST_F(RefreshTest, AnObjFileHoldsTheVisibleSolidsInWorldSpace)
{
    mel("polyCube -n a -ch 0; move 5 0 0 a; scale 2 3 4 a; polyCube -n mirrored -ch 0; scale -2 1 1 mirrored;"
        "polyCube -n hidden -ch 0; setAttr hidden.v 0; polyCube -n guide -ch 0; setAttr guide.template 1;"
        "nurbsPlane -n sheet -axis 0 1 0 -pivot 0 3 0 -width 2 -ch 0; refresh");
    host::writeObj(workspace() / "a.obj");

    const std::vector<ObjObject> objects = readObj(workspace() / "a.obj");
    // Leaves hidden and guide out. An assertion, as the lines below index the list.
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0].name, "aShape");
    EXPECT_EQ(objects[0].faces, 6);
    // 2 * 3 * 4 for a unit cube; the move by 5 does not change it.
    EXPECT_NEAR(objects[0].volume, 24, 1e-5);
    // Positive in spite of the negative scale, so the writer has to reverse the faces of a
    // mirrored shape.
    EXPECT_NEAR(objects[1].volume, 2, 1e-5);
    // The sheet is open, so its volume depends on where it stands: area 4 times height 3, divided
    // by 3. This checks its world position and that it faces up.
    EXPECT_NEAR(objects[2].volume, 4, 1e-5) << "the pyramid from the origin to the sheet";
    EXPECT_THROW(host::writeObj(workspace() / "missing" / "a.obj"), std::runtime_error);
}

} // namespace
