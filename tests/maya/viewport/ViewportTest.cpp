/*
 * Draws small scenes into a 320 by 180 picture and judges them by the share of plainly red, green
 * or blue pixels, or by comparing whole pictures. The fixture opens the viewport and puts up a red
 * wall; draw() then refreshes the scene and returns the picture. Later draws in a test reuse the
 * same viewport, so its camera carries over from one to the next.
 */
#include "viewport/Viewport.h"
#include "support/SceneTest.h"
#include "support/TestNodeType.h"

#include <maya/MColor.h>
#include <maya/MFnMeshData.h>
#include <maya/MFnSingleIndexedComponent.h>
#include <maya/MImage.h>
#include <maya/MPxLocatorNode.h>

#include <GL/gl.h>

#include <algorithm>
#include <span>

namespace {

using host::Picture;

enum Channel { Red, Green, Blue };

bool isOf(Channel channel, const Picture::Pixel& pixel)
{
    // Grey can never pass, as no value exceeds 30 plus twice itself. Shaded red still does: (200,
    // 80, 80) passes with 200 over 190, while (200, 90, 90) fails against 210.
    return pixel[channel] > 30 + 2 * std::max(pixel[(channel + 1) % 3], pixel[(channel + 2) % 3]);
}

/// The share of the picture that is plainly of one colour.
double share(const Picture& picture, Channel channel)
{
    const auto count = std::ranges::count_if(picture.pixels, [&](const auto& pixel) { return isOf(channel, pixel); });
    return static_cast<double>(count) / static_cast<double>(picture.pixels.size());
}

/// Draws a green square, and leaves its OpenGL state in a mess.
class Marker : public MPxLocatorNode {
public:
    static MStatus initialize() { return MS::kSuccess; }

    void draw(M3dView& view, const MDagPath&, M3dView::DisplayStyle, M3dView::DisplayStatus status) override
    {
        EXPECT_TRUE(view.beginGL());
        // In any other state, such as templated, the colour is left as the view set it, and the
        // test below relies on that not being green.
        if (status == M3dView::kDormant)
            view.setDrawColor(MColor(0, 1, 0));
        glRectf(-1, -1, 1, 1);
        // The shift and the closed colour mask would spoil whatever is drawn next unless the
        // caller restores the state.
        glTranslatef(1000, 0, 0);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        view.endGL();
    }
};

class ViewportTest : public support::SceneTest {
protected:
    ViewportTest()
    {
        // The wall is 10 wide and 6 high, stands on y = 0 and faces along z. The viewport member
        // is initialised before this body runs, so it opens on a scene without the wall.
        mel("nurbsPlane -n wall -pivot 0 3 0 -axis 0 0 1 -width 10 -lengthRatio 0.6 -ch 0;"
            "shadingNode -asShader -n red lambert; setAttr red.color 1 0 0;"
            "sets -r true -nss true -n redSet wall; connectAttr red.outColor redSet.surfaceShader");
    }

    Picture draw()
    {
        // Brings the shapes up to date first, as drawing is not meant to compute any.
        mel("refresh");
        return m_viewport->draw();
    }

    std::unique_ptr<host::Viewport> m_viewport = host::Viewport::open(320, 180);
};

TEST_F(ViewportTest, FramesTheWallAndNotItsGroundAndThenStaysPut)
{
    mel("polyCube -n ground -w 200 -h 2 -d 200 -ch 0; move 0 -1.5 0 ground");
    const Picture first = draw();
    // The bounds hold when the camera frames the wall. Framing the ground, 200 units across, would
    // leave the wall a mere speck.
    EXPECT_GT(share(first, Red), 0.06);
    EXPECT_LT(share(first, Red), 0.3);

    mel("polyCube -n far -ch 0; move 500 500 500 far");
    // The camera was placed by the first draw. A shape added far away must not move it, so the
    // pictures match pixel for pixel.
    EXPECT_TRUE(draw().pixels == first.pixels);
}

TEST_F(ViewportTest, LightsBothSidesAlike)
{
    const Picture front = draw();
    // Both turns leave the wall in the same place. The half turn shows its back; the mirror is
    // then added on top of it and reverses the winding of its faces.
    for (const char* turn : {"rotate 0 180 0 wall", "scale -1 1 1 wall"}) {
        mel(turn);
        const Picture turned = draw();
        // Makes sure that the pixel lies on the wall, since two background pixels would agree as
        // well.
        ASSERT_TRUE(isOf(Red, turned.at(190, 80))) << turn;
        EXPECT_NEAR(turned.at(190, 80)[Red], front.at(190, 80)[Red], 2) << turn;
    }
}

TEST_F(ViewportTest, HiddenShapesVanishAndTemplatedOnesBecomeWires)
{
    mel("group -n all wall");
    ASSERT_GT(share(draw(), Red), 0);
    set("all.template", 1);
    const Picture wires = draw();
    // Wires are not drawn in the material's red, yet they must differ from the empty picture
    // below.
    EXPECT_EQ(share(wires, Red), 0);

    set("all.visibility", 0);
    const Picture nothing = draw();
    EXPECT_FALSE(wires.pixels == nothing.pixels);
    mel("setAttr all.visibility 1; setAttr wallShape.intermediateObject 1");
    EXPECT_TRUE(draw().pixels == nothing.pixels);
}

TEST_F(ViewportTest, AnObjectGroupTakesItsOwnMaterial)
{
    mel("delete wall; polyPlane -n tiles -w 8 -h 8 -sx 2 -sy 1 -ch 0; createNode mesh -n copy; createNode groupId -n "
        "id");
    // Builds a mesh whose data carries a group id for face 1 alone and hands it to the copy. The
    // plane has two equal faces, so the group covers half of it.
    MFnMeshData grouped(data("tilesShape.worldMesh[0]"));
    MFnSingleIndexedComponent faces;
    MObject component = faces.create(MFn::kMeshPolygonComponent);
    faces.addElement(1);
    grouped.addObjectGroup(static_cast<unsigned int>(get("id.groupId")));
    grouped.addObjectGroupComponent(static_cast<unsigned int>(get("id.groupId")), component);
    MObject groupedMesh = grouped.object();
    plug("copy.inMesh").setValue(groupedMesh);
    mel("setAttr tiles.visibility 0; sets -e -fe redSet copy");
    // The group belongs to no set yet, so the whole copy takes the red of its shape.
    const double whole = share(draw(), Red);

    // The id connected to the object group must match the one in the mesh data; that match is what
    // ties greenSet to face 1.
    mel("shadingNode -asShader -n green phong; setAttr green.color 0 1 0; sets -r true -nss true -em -n greenSet;"
        "connectAttr green.outColor greenSet.surfaceShader;"
        "connectAttr id.groupId copy.instObjGroups[0].objectGroups[0].objectGroupId;"
        "connectAttr copy.instObjGroups[0].objectGroups[0] greenSet.dagSetMembers[0]");
    const Picture picture = draw();
    // The halves are equal on the plane but not quite on the screen, because of perspective, hence
    // the wide tolerance.
    EXPECT_NEAR(share(picture, Red), whole / 2, whole / 5);
    EXPECT_NEAR(share(picture, Green), whole / 2, whole / 5);
}

TEST_F(ViewportTest, ShowsParticlesAndWhatLocatorsDraw)
{
    const support::TestNodeType<Marker> type("testMarker", 0x7004, MPxNode::kLocatorNode);
    mel("createNode transform -n place; createNode testMarker -p place; move 0 3 4 place;"
        "particle -n dust; addAttr -ln rgbPP -dt vectorArray dustShape; emit -o dust -pos 4 3 1 -at rgbPP -vv 0 0 1");
    const Picture picture = draw();
    EXPECT_GT(share(picture, Green), 0.003);
    // The blue particle has to show although the marker switches colour writes off.
    EXPECT_GT(share(picture, Blue), 0);

    // The marker then spans x from -3 to -1 and y from 2 to 4, which the wall in front of it
    // covers, provided that depth testing is on for locators.
    mel("move -2 3 -1 place");
    EXPECT_EQ(share(draw(), Green), 0) << "behind the wall";
    mel("move 0 3 4 place; setAttr place.template 1");
    EXPECT_EQ(share(draw(), Green), 0);
    // Outside a draw there is nothing to draw into, so the call that succeeds inside Marker::draw
    // must fail here.
    EXPECT_FALSE(M3dView::active3dView().beginGL());
}

TEST_F(ViewportTest, APngHoldsThePicture)
{
    const Picture picture = draw();
    host::writePng(picture, workspace() / "a.png");
    MImage image;
    ASSERT_TRUE(image.readFromFile((workspace() / "a.png").c_str()));
    // The picture counts rows from the top and MImage from the bottom, so row y is found at 179 -
    // y: (0, 0) is in the last row of the image. Its pixels take 4 bytes, of which the first 3 are
    // compared.
    for (const auto& [x, y] : {std::pair{0, 0}, {190, 80}, {319, 179}})
        EXPECT_TRUE(std::ranges::equal(picture.at(x, y), std::span(image.pixels() + ((179 - y) * 320 + x) * 4, 3)));
    EXPECT_THROW(host::writePng(picture, workspace() / "missing" / "a.png"), std::runtime_error);
}

} // namespace
