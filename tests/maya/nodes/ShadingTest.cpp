/*
 * Checks image reading, shading network sampling and shading engine membership against a scene
 * driven by MEL commands. The image tests write small grey files and compare what MImage and a
 * file texture give back. The network tests build nodes with mel() and read them through sample(),
 * which wraps MRenderUtil and returns nothing when the call fails. Expected colours are worked out
 * from the node settings, so a changed setting needs new numbers below it.
 */
#include "support/SceneTest.h"

#include <maya/MFloatArray.h>
#include <maya/MFloatMatrix.h>
#include <maya/MFloatVectorArray.h>
#include <maya/MImage.h>
#include <maya/MRenderUtil.h>
#include <maya/MString.h>

#include <gmock/gmock.h>

#include <fstream>
#include <optional>

namespace {

using namespace std::string_literals;
using support::isNear;
using testing::ElementsAre;
using testing::IsEmpty;

/// Two by two and grey, top row first: 10 20, 30 40.
const std::string GreyPixels = "\x0a\x14\x1e\x28";

std::string greyTiff()
{
    // The s suffix keeps the zero bytes, at which a plain literal would end. The pixels follow the
    // 8-byte header, so they start at byte 8, the value given for tag 273, and the tag directory
    // starts behind them at byte 12, as the header says.
    std::string file = "II*\0\x0c\0\0\0"s + GreyPixels + "\x08\0"s;
    const std::pair<int, int> tags[] = {{256, 2}, {257, 2}, {258, 8}, {259, 1}, {262, 1}, {273, 8}, {278, 2}, {279, 4}};
    // An entry takes 12 bytes with the low byte first, so tag 273 is written as 17, 1. The values
    // all fit in one byte, which lets the rest of the value field stay zero.
    for (const auto& [tag, value] : tags)
        file += std::string{char(tag), char(tag >> 8), 3, 0, 1, 0, 0, 0, char(value), 0, 0, 0};
    return file + "\0\0\0\0"s;
}

class ShadingTest : public support::SceneTest {
protected:
    struct Sample {
        MVector color;
        MVector transparency;
    };

    /// Asks for the sample as the second of two.
    static std::optional<Sample> sample(const char* output, float u, float v)
    {
        // The first sample sits at (0.1, 0.1), so an implementation that spreads one result over
        // the whole batch is likely to show up in colors[1].
        MFloatArray us(2, 0.1f), vs(2, 0.1f);
        us[1] = u;
        vs[1] = v;
        MFloatVectorArray colors, transparencies;
        MFloatMatrix camera;
        if (!MRenderUtil::sampleShadingNetwork(output, 2, false, false, camera, nullptr, &us, &vs, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, colors, transparencies))
            return std::nullopt;
        return Sample{MVector(colors[1]), MVector(transparencies[1])};
    }

    // value() throws when the network cannot be sampled, which fails the calling test instead of
    // comparing garbage.
    static double red(const char* output, float u, float v) { return sample(output, u, v).value().color.x; }
};

TEST_F(ShadingTest, ImagesAreRgbaWithTheBottomRowFirst)
{
    // The first pixel, 10, is itself a newline byte, so a PGM reader must skip exactly one
    // whitespace byte after the 255.
    for (const auto& file : {writeFile("a.pgm", "P5 2 2 255\n" + GreyPixels), writeFile("a.tif", greyTiff())}) {
        MImage image;
        ASSERT_TRUE(image.readFromFile(file.c_str())) << file;
        unsigned int width = 0, height = 0;
        image.getSize(width, height);
        EXPECT_THAT(std::vector(image.pixels(), image.pixels() + width * height * 4),
                    ElementsAre(30, 30, 30, 255, 40, 40, 40, 255, 10, 10, 10, 255, 20, 20, 20, 255));

        // The first 30 of 114 bytes hold the header and all pixels but stop inside the second
        // directory entry. The failed read must also drop the pixels left by the successful one.
        EXPECT_FALSE(image.readFromFile(writeFile("cut.tif", greyTiff().substr(0, 30)).c_str()));
        EXPECT_EQ(image.pixels(), nullptr);
        EXPECT_FALSE(image.readFromFile("missing.png"));
    }
}

TEST_F(ShadingTest, AFileTextureShowsItsImageUpright)
{
    writeFile("maps/a.pgm", "P5 2 2 255\n" + GreyPixels);
    mel("shadingNode -asTexture -name map file");
    EXPECT_NEAR(red("map.outColor", 0, 0), 0.5, 1e-6);
    mel("setAttr -type \"string\" map.fileTextureName \"maps/a.pgm\"");
    EXPECT_NEAR(red("map.outColor", 0, 0), 30 / 255.0, 1e-6);
    // The far corner must not wrap round to (0, 0), which would give 30.
    EXPECT_NEAR(red("map.outColor", 1, 1), 20 / 255.0, 1e-6);
    // Wraps to (0.25, 0.75), the centre of the top left pixel.
    EXPECT_NEAR(red("map.outColor", 1.25f, -0.25f), 10 / 255.0, 1e-6);
}

TEST_F(ShadingTest, ANetworkIsSampledThroughItsConnectionsAtTheCurrentTime)
{
    mel("shadingNode -asShader -n paint lambert; shadingNode -asTexture -n squares checker;"
        "shadingNode -asTexture -n fade ramp; setAttr fade.type 1;"
        "setAttr fade.cel[0].ep 0.5; setAttr fade.cel[0].ec 1 0 0; setAttr fade.cel[3].ep 1; setAttr fade.cel[3].ec 0 "
        "0 1;"
        "connectAttr fade.outColor squares.color2; connectAttr squares.outColor paint.color;"
        "setAttr paint.transparency 0.25 0.25 0.25;"
        "setKeyframe -t 1 -v 0 squares.color1G; setKeyframe -t 5 -v 1 squares.color1G; currentTime 2");
    // Frame 2 is a quarter of the way from the key at 1 to the key at 5, so the green of color1 is
    // 0.25. The transparency comes back separately and does not darken the colour.
    EXPECT_TRUE(isNear(sample("paint.outColor", 0.2f, 0.2f)->color, {1, 0.25, 1}));
    // This square shows color2, which is the ramp along u: (0.875 - 0.5) / (1 - 0.5) = 0.75 of the
    // way from red to blue. The ramp entries have indices 0 and 3, so gaps between them must be
    // skipped.
    EXPECT_TRUE(isNear(sample("paint.outColor", 0.875f, 0.2f)->color, {0.25, 0, 0.75}));
    // Here u lies before the first ramp entry at 0.5, whose red is held down to 0.
    EXPECT_TRUE(isNear(sample("paint.outColor", 0.2f, 0.8f)->color, {1, 0, 0}));
    EXPECT_TRUE(isNear(sample("paint.outColor", 0, 0)->transparency, {0.25, 0.25, 0.25}));
    EXPECT_NEAR(get("paint.outColorG"), 0.25, 1e-6);

    // Closes the circle paint, fade, squares, paint. The sampled point falls on color2, so
    // evaluation does run into the loop; the colour it gives is left open.
    mel("connectAttr paint.outColor fade.cel[0].ec");
    EXPECT_TRUE(sample("paint.outColor", 0.2f, 0.8f)) << "a loop must end";
    // In turn: no node name, an unknown node, an output that is no colour, and an input instead of
    // an output.
    for (const char* bad : {".outColor", "nothing.outColor", "time1.outTime", "paint.color"})
        EXPECT_FALSE(sample(bad, 0, 0)) << bad;
}

TEST_F(ShadingTest, NoiseChangesSmoothlyWithItsTime)
{
    mel("shadingNode -asTexture -n n noise");
    const double before = red("n.outColor", 0.3f, 0.7f);
    set("n.time", 0.001);
    // A tiny step in time may move the value by 0.005 at most, which rules out noise that is
    // simply reseeded by its time.
    EXPECT_NEAR(red("n.outColor", 0.3f, 0.7f), before, 0.005);
    set("n.time", 0.5);
    EXPECT_GT(std::abs(red("n.outColor", 0.3f, 0.7f) - before), 0.005);
}

TEST_F(ShadingTest, AShapeIsInOneShadingEngineAtATime)
{
    mel("polyCube -n box -ch 0; sets -renderable true -name first box;"
        "sets -renderable true -noSurfaceShader true -empty -name second");
    EXPECT_THAT(texts("sets -q first"), ElementsAre("boxShape"));
    // Forcing the box into the second set has to take it out of the first, and one undo has to
    // reverse both halves.
    mel("sets -e -forceElement second box");
    EXPECT_THAT(texts("sets -q first"), IsEmpty());
    EXPECT_THAT(texts("sets -q second"), ElementsAre("boxShape"));
    mel("undo");
    EXPECT_THAT(texts("sets -q first"), ElementsAre("boxShape"));

    EXPECT_NE(melError("sets -e -forceElement box box"), "");
    EXPECT_EQ(sourceOf("initialParticleSE.surfaceShader"), "lambert1.outColor");
}

TEST_F(ShadingTest, GroupIdsDiffer)
{
    mel("createNode groupId -n a; createNode groupId -n b");
    EXPECT_NE(get("a.groupId"), get("b.groupId"));
}

} // namespace
