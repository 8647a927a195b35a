/*
 * Checks the node as a whole: its attributes and defaults, when it rebuilds, and what it publishes
 * for missing, unreadable, excessive or collapsed input. The tests drive it through connections
 * and MEL, then look at the outputs and at the messages printed. A pattern is kept until a rewind,
 * but a lost surface empties the outputs at once and its return rebuilds them without one. Bad
 * values have to end in a valid mesh or in empty outputs.
 */
#include "SlabTest.h"

#include <maya/MFnAttribute.h>
#include <maya/MFnDependencyNode.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

class SlabNode : public SlabTest {
protected:
    /// Sets an attribute through a connection, which knows no limits.
    void force(const std::string& attribute, int value)
    {
        // An extra attribute on a transform carries the value. setAttr on the slab would enforce
        // the attribute's own limits, so the node's handling would not be reached.
        const std::string driver = text("createNode transform");
        mel("addAttr -longName value -attributeType long " + driver);
        set(driver + ".value", value);
        mel("connectAttr " + driver + ".value slab." + attribute);
    }

    void expectEmptyOutputs()
    {
        EXPECT_TRUE(mesh().points.empty());
        EXPECT_EQ(debris().count, 0);
        EXPECT_EQ(bake().meshFaceFlags.length(), 0u);
        EXPECT_EQ(bake().meshPoints.length(), 0u);
        // The memory of a slab that was there before is given back too.
        EXPECT_EQ(itemsOf(bake().meshFaceFlags).capacity() + itemsOf(bake().meshPoints).capacity(), 0u);
    }
};

TEST_F(SlabNode, HasItsAttributesAndANewNodeTheDefaultPatternAndItsOwnId)
{
    const MFnDependencyNode slab(node("slab"));
    int own = 0;
    for (unsigned i = 0; i < slab.attributeCount(); ++i) {
        const MFnAttribute attribute(slab.attribute(i));
        // Children of compounds are skipped. The capital letter tells the node's own attributes
        // from those that Maya gives to every node.
        own += attribute.parent().isNull() && std::isupper(attribute.name().asChar()[0]);
    }
    EXPECT_EQ(own, 170);

    restart();
    // Created and connected by hand, so that none of the fixture's settings hide the defaults.
    mel("createNode Slab -name other; connectAttr time1.outTime other.Time;"
        "connectAttr sourceShape.worldSpace[0] other.SourceCG; connectAttr deformShape.worldSpace[0] "
        "other.TargetCG[0]");
    const BakeData& info = *pluginData<BakeData>("other.BakeInfo");
    int pieces = 0;
    // A simple piece has a single upper face, so counting these counts pieces.
    for (unsigned face = 0; face < info.meshFaceKinds.length(); ++face)
        pieces += info.meshFaceKinds[face] == static_cast<int>(FaceKind::Upper);
    EXPECT_EQ(pieces, 10 * 8);
    EXPECT_TRUE(info.meshValid);
    EXPECT_EQ(get("other.RBID"), get("slab.RBID") + 1);
    EXPECT_EQ(get("other.TopoInnerRamp[3].TopoInnerRamp_Position"), 0.75);
    EXPECT_EQ(get("other.torr[4].toin"), 3);
}

TEST_F(SlabNode, ThePatternWaitsForARewindAndBeforeTheStartOnlyTheDebrisIsEmptied)
{
    restart();
    step();
    // Changing the size in mid-run must not touch the pattern: it still has two pieces of 6 faces.
    setSlab({{"FractureSizeU", 6}});
    EXPECT_EQ(mesh().faces.size(), 12u);

    lift("deform", 2);
    step();
    EXPECT_EQ(debris().count, 2);
    // Goes back to before the start. The debris is cleared, while the mesh stays and is not
    // rebuilt.
    step(-10);
    EXPECT_EQ(debris().count, 0);
    EXPECT_EQ(mesh().faces.size(), 12u);

    lift("deform", 0);
    restart();
    // Now the 6 cells take effect: three pieces, two cells wide, with 6 faces each.
    EXPECT_EQ(mesh().faces.size(), 18u);
}

TEST_F(SlabNode, PublishesNothingWhileASurfaceIsMissingAndThenRebuilds)
{
    mel("delete slab; createNode Slab -name slab; connectAttr time1.outTime slab.Time");
    // A surface node without geometry: it is connected but has no shape to offer. At index 3 it
    // must not keep the slab from being built later on.
    mel("createNode nurbsSurface -name hollow; connectAttr hollow.worldSpace[0] slab.TargetCG[3]");
    setSlab({{"CracksFlag", 1}, {"SecondaryFlag", 1}});
    mel("connectAttr deformShape.worldSpace[0] slab.TargetCG[0]");
    restart();
    expectEmptyOutputs();

    mel("connectAttr sourceShape.worldSpace[0] slab.SourceCG");
    // A plain step is enough here, as there was no earlier pattern to hold on to.
    step();
    EXPECT_FALSE(mesh().points.empty());

    // Index 0 is the deform layer, without which nothing can be shown. This time there was a mesh,
    // so its memory has to be released too.
    mel("connectAttr -force hollow.worldSpace[0] slab.TargetCG[0]");
    step();
    expectEmptyOutputs();
}

TEST_F(SlabNode, AnUnreadableImageOrMapIsReportedOnceAndLeavesThePlainSlab)
{
    const std::string junk = writeFile("junk.png", "no image").string();
    struct Case {
        std::string source;
        int option;
        std::string message;
    };
    // Map options are tested with nothing connected, file options with a file that is no image.
    const Case cases[] = {
        {"Fracture", 1, "Error sampling Fracture Map \nUsing Default Data Map \n"},
        {"Fracture", 2, "ERROR: Can't open file \nUsing Default Data Map \n"},
        {"Rigid", 2, "Error sampling Rigid Map \n"},
        {"Rigid", 3, "ERROR: Can't open Rigid File: " + junk + "\n"},
        {"Sticky", 4, "Error sampling Sticky Map \n"},
        {"Release", 4, "Error sampling Release Map \n"},
        {"Release", 3, "ERROR: Can't open Release File: " + junk + "\n"},
        {"Cracks", 2, "Error sampling cracks Map \n"},
        {"TopoUpperBefore", 2, "Error sampling Topo Map \n"},
        {"TopoUpperBefore", 3, "ERROR: Can't open Topo File: " + junk + "\n"},
    };
    for (const auto& [source, option, message] : cases) {
        buildOn(square());
        // The offset of 1 is set in every case. If it were applied in spite of the failed map, the
        // volume would no longer be 144.
        setSlab({{source + "Option", option}, {"TopoUpperBlendMode", 1}, {"TopoUpperBeforeOffset", 1}});
        setText(source + "File", junk);
        // Drops what was printed before, so that the comparison sees this case alone.
        takeOutput();
        restart();
        step();
        step();
        // Three evaluations have passed, yet the message may appear just once.
        EXPECT_EQ(takeOutput(), message);
        EXPECT_EQ(mesh().faces.size(), 12u);
        EXPECT_NEAR(mesh().volume(), 144, 1e-3);
    }
}

TEST_F(SlabNode, ValuesBeyondTheLimitsAreBroughtBack)
{
    struct Case {
        std::map<std::string, int> forced;
        std::size_t faces;
    };
    // Sizes below 1 count as 1: one cell gives one piece of 6 faces, and boxes one cell wide give
    // 4 pieces. The negative trim and segment counts act as 0. Trimming 3 cells from both ends of
    // 4 leaves nothing.
    const Case cases[] = {
        {{{"FractureSizeU", 0}, {"FractureSizeV", -5}}, 6},
        {{{"FractureBoxSizeU", 0}}, 4 * 6},
        {{{"FractureBoxSizeU", 2'147'483'647}, {"TrimEndU", -2'147'483'647}}, 6},
        {{{"EdgeSegments", -1}, {"BevelSegments", 1}}, 2 * (2 + 4 * 3)},
        {{{"FractureOption", 9}, {"DebrisTensileOption", 9}, {"DebrisTrajectoryOption", 9}}, 12},
        {{{"TrimStartU", 3}, {"TrimEndU", 3}}, 0},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        buildOn(square());
        setSlab({{"SecDebrisSnapAmt", 1}});
        for (const auto& [attribute, value] : expected.forced)
            force(attribute, value);
        restart();
        // Releases the pieces, so the debris code meets the forced values too. The faces still
        // count, as they leave the mesh one frame later.
        lift("deform", 2);
        step();
        EXPECT_EQ(mesh().faces.size(), expected.faces);
        EXPECT_TRUE(mesh().isFinite());
    }

    buildOn(square());
    // 1.6 billion cells. The node has to refuse with a message and not try to allocate them.
    setSlab({{"FractureSizeU", 40'000}, {"FractureSizeV", 40'000}});
    restart();
    EXPECT_TRUE(contains(takeOutput(), "too large"));
    expectEmptyOutputs();
}

TEST_F(SlabNode, DegenerateSurfacesGiveValidMeshesAndNoNaN)
{
    // A triangle whose side at y = 0 has shrunk to a point, a line along x, and a single point.
    // Normals and sizes vanish at some or all places.
    const Warp collapses[] = {[](MPoint p) { return MPoint((p.x - 6) * p.y / 12, p.y, 0); },
                              [](MPoint p) { return MPoint(p.x, 0, 0); }, [](MPoint) { return MPoint(); }};
    for (const Warp& collapse : collapses) {
        for (const int meshType : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << &collapse - collapses << ' ' << meshType);
            Nurbs surface = square();
            std::ranges::transform(surface.cvs, surface.cvs.begin(), collapse);
            buildOn(surface);
            addLayer("cracks");
            // Switches on the steps that divide by lengths or sample along edges. Debris of no
            // length and width is just as degenerate as the slab.
            setSlab({{"MeshType", meshType},
                     {"BevelSegments", 1},
                     {"RelaxUpper", 2},
                     {"CracksFlag", 1},
                     {"CrackUpperAmount", 1},
                     {"TopoOuterRampSampleFlag", 1},
                     {"SecDebrisSnapAmt", 1},
                     {"SecDebrisLength", 0},
                     {"SecDebrisWidth", 0}});
            restart();
            EXPECT_TRUE(mesh().isClosed());
            EXPECT_TRUE(mesh().isFinite());
            lift("cracks", 2);
            lift("deform", 2);
            step();
            EXPECT_TRUE(mesh().isFinite());
            // Two pieces and one snapped debris for each.
            ASSERT_EQ(debris().count, 4);
            for (int i = 0; i < 4; ++i) {
                // A NaN or infinity in any term survives the addition, so one check of the sum
                // covers all five vectors.
                const MVector sum = debris().startVelocity[i] + debris().rotationRate[i] + debris().boxRotations[i] +
                                    debris().boxCentres[i] + MVector(debris().boxHalfExtents[i]);
                EXPECT_TRUE(std::isfinite(sum.length()));
            }
        }
    }
}

} // namespace
