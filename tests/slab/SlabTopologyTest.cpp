/*
 * Checks how maps, image files, offsets and ramps move the upper, lower and wall vertices of the
 * slab. Each test sets the attributes, evaluates with restart() or step(), and compares vertices
 * with positions worked out by hand. restart() stands for a fresh start, while step() shows what a
 * running slab picks up from inputs changed since the last frame.
 */
#include "SlabTest.h"

#include <cmath>

namespace {

class SlabRelief : public SlabTest {
protected:
    // A single pixel gives the same value wherever it is sampled. Each call writes a new file, so
    // the path changes as well as the brightness.
    std::string grey(int brightness)
    {
        return writeImage(1, 1, [=](int, int) { return brightness; });
    }

    /// Vertices 0 and 4 are the upper and the lower one at the origin.
    double upperHeight() { return mesh().points[0].z; }
    double lowerHeight() { return mesh().points[4].z; }
};

TEST_F(SlabRelief, BlendModesCombineBeforeAndAfterByTheControlLayersDistance)
{
    addLayer("pressure");
    addLayer("secondary");
    addLayer("cracks");
    lift("pressure", 0.5);
    lift("secondary", 3);
    lift("cracks", 0.25);
    connectMap("TopoUpperBeforeMap", grey(255));
    setText("TopoUpperAfterFile", grey(51));
    setSlab({{"TopoUpperBeforeOption", 1},
             {"TopoUpperBeforeScale", 2},
             {"TopoUpperBeforeOffset", 0.5},
             {"TopoUpperAfterOption", 3},
             {"TopoUpperAfterGamma", 2},
             {"TopoUpperAfterThreshold", 0.1}});
    // White is 1, so the first map gives 1.5. The second is 51 / 255 = 0.2, which gamma 2 raises
    // to about 0.447 and the threshold lowers to about 0.347.
    const double before = (1 - 0.5) * 2 + 0.5;
    const double after = std::sqrt(0.2) - 0.1;
    struct Case {
        double mode, control, height;
    };
    // Controls 1, 2 and 3 go with the lifts 0.5, 0.25 and 3 of pressure, cracks and secondary.
    // Mode 3 adds the second relief times that distance. In mode 4 the first relief fades out, to
    // 0.5 of itself at distance 0.5 and to nothing at 3, while the second grows with the square,
    // 0.25 and 9.
    for (const auto [mode, control, height] :
         {Case{0, 0, 0}, Case{1, 0, before}, Case{2, 0, after}, Case{3, 0, before}, Case{3, 1, before + after * 0.5},
          Case{3, 2, before + after * 0.25}, Case{4, 1, 0.5 * before + after * 0.25}, Case{4, 3, after * 9}}) {
        setSlab({{"TopoUpperBlendMode", mode}, {"TopoUpperBlendControl", control}});
        restart();
        EXPECT_NEAR(upperHeight(), height, 1e-5) << mode << ' ' << control;
        EXPECT_NEAR(lowerHeight(), -1, 1e-5);
    }
}

TEST_F(SlabRelief, AMissingControlLayerIsReplacedByTheDeformLayer)
{
    setSlab({{"TopoLowerBlendMode", 3}, {"TopoLowerBlendControl", 2}, {"TopoLowerAfterOffset", -2}, {"MeshType", 2}});
    restart();
    lift("deform", 0.5);
    step();
    // The lower side follows the deform layer to 0.5, lies 1 below it, and moves by the offset -2
    // times the distance 0.5, which gives -1.5.
    EXPECT_TRUE(mesh().hasPoint({0, 0, 0.5 - 1 - 2 * 0.5}));
}

TEST_F(SlabRelief, AFileIsSpreadOverTheGridsVerticesAndOnlyAnAnimatedMapIsSampledAgain)
{
    // Brightness equals the column, so a height tells which column was read. Four cells have five
    // vertices along u, and the last one reads column 4 * 100 / 5 = 80.
    setText("TopoUpperBeforeFile", writeImage(100, 1, [](int x, int) { return x; }));
    const std::string texture = connectMap("TopoLowerBeforeMap", grey(0));
    setSlab({{"TopoUpperBlendMode", 1}, {"TopoUpperBeforeOption", 3}, {"TopoLowerBlendMode", 1}});
    for (const int option : {1, 2}) {
        setSlab({{"TopoLowerBeforeOption", option}});
        // The pass before left a white image here, so black is put back before the restart.
        mel("setAttr " + texture + ".fileTextureName -type \"string\" \"" + grey(0) + "\"");
        restart();
        EXPECT_TRUE(mesh().hasPoint({12, 0, 80 / 255.0 - 0.5}));
        mel("setAttr " + texture + ".fileTextureName -type \"string\" \"" + grey(255) + "\"");
        step();
        // Black gives -1 - 0.5 and white -1 + 0.5: option 1 keeps the value sampled at the
        // restart, option 2 reads the new image.
        EXPECT_NEAR(lowerHeight(), option == 1 ? -1.5 : -0.5, 1e-5);
    }
}

TEST_F(SlabRelief, RampsShapeEachOutlinePointsRowsAlongTheirOwnWalls)
{
    // The default ramp is 1 at its keys 0.25 and 0.75, and 1.25 between them, on its smooth segment.
    setSlab({{"MeshType", 1},
             {"EdgeSegments", 3},
             {"UseSharedVertices", 0},
             {"TopoOuterRampSampleFlag", 1},
             {"TopoOuterRampScale", 0.5},
             {"TopoInnerRampSampleFlag", 1},
             {"TopoInnerRampScale", -0.25}});
    restart();
    // Halfway along a cubic segment both inner control values weigh 3/8. Each lies 0.25 / 0.75 =
    // 1/3 above 1, so the ramp reaches 1 + 0.75 / 3 = 1.25.
    const double middle = 1 + 2 * (3.0 / 8) * 0.25 * (1 / 0.75);
    for (const auto& [z, height] : {std::pair{-0.25, 1.0}, {-0.5, middle}, {-0.75, 1.0}}) {
        SCOPED_TRACE(z);
        EXPECT_TRUE(mesh().hasPoint({9, 12 + 0.5 * height, z}));
        EXPECT_TRUE(mesh().hasPoint({6, -0.5 * height, z}));
        // At the corner two outer walls meet, and the point moves by the mean of their offsets:
        // half of 0.5 along each axis.
        EXPECT_TRUE(mesh().hasPoint({-0.25 * height, -0.25 * height, z}));
        // The negative scale parts the two pieces at x = 6: at height 1 their walls stand at 5.75
        // and 6.25.
        EXPECT_TRUE(mesh().hasPoint({6 - 0.25 * height, 6, z}));
        EXPECT_TRUE(mesh().hasPoint({6 + 0.25 * height, 6, z}));
    }
}

// The ramp is sampled at the rebuild, so a wall that gains relief later moves by its offset alone.
TEST_F(SlabRelief, AWallThatGainsReliefAfterTheRebuildMovesByItsOffset)
{
    setSlab({{"MeshType", 1}, {"EdgeSegments", 1}, {"UseSharedVertices", 0}, {"TopoOuterBeforeOffset", 0.5}});
    restart();
    EXPECT_TRUE(mesh().hasPoint({9, 12, -0.5}));

    setSlab({{"TopoOuterRampSampleFlag", 1}});
    step();
    EXPECT_TRUE(mesh().hasPoint({9, 12.5, -0.5}));
    // The old position must be empty too, or a second vertex left behind would go unnoticed.
    EXPECT_FALSE(mesh().hasPoint({9, 12, -0.5}));
}

TEST_F(SlabRelief, AnAnimatedWallMapAndItsRampDoNotGrowFromFrameToFrame)
{
    connectMap("TopoOuterBeforeMap", grey(255));
    setSlab({{"MeshType", 1},
             {"TopoRampPointsOption", 1},
             {"TopoOuterRampSampleFlag", 1},
             {"TopoOuterBlendMode", 3},
             {"TopoOuterBeforeOption", 2}});
    restart();
    lift("deform", 0.5);
    for (int frame = 0; frame < 3; ++frame) {
        step();
        // The first relief is 0.5 from the white map plus 1 from the ramp, the second is 1 times
        // the lift 0.5, so y is -2. The same value is expected in each frame; relief added to the
        // last result would drift further out.
        EXPECT_TRUE(mesh().hasPoint({3, -(0.5 + 1) - 1 * 0.5, 0.25})) << frame;
    }
}

} // namespace
