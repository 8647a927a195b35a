#include "support/SceneTest.h"
#include "support/TestNodeType.h"

#include <maya/MFnArrayAttrsData.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MPxNode.h>
#include <maya/MVectorArray.h>

namespace {

/// Stands in for an emitter that bears the same three particles in every frame.
struct ThreeParticles : MPxNode {
    static inline MObject output;

    static MStatus initialize()
    {
        output = MFnTypedAttribute().create("output", "o", MFnData::kDynArrayAttrs);
        return addAttribute(output);
    }

    static MObject bundle()
    {
        MFnArrayAttrsData arrays;
        const MObject data = arrays.create();
        MVectorArray positions = arrays.vectorArray("position");
        for (const MVector& position : {MVector(10.5, 1.5, -1.5), MVector(9.5, -1.5, 2), MVector(10, 0, 2.01)})
            positions.append(position);
        return data;
    }
};

using FluidParticleTest = support::PluginTest;

TEST_F(FluidParticleTest, FillsATurnedFluidUpToItsBoundaryInASceneThatStartsLate)
{
    const support::TestNodeType<ThreeParticles> type("ThreeParticles", 0x7F001);
    // Turned a quarter about z, the fluid has its x along the world's y, and its y against the world's x.
    mel(R"(currentUnit -time pal; playbackOptions -ast 10 -min 10 -max 20 -aet 20; currentTime 10;
           createNode fluidShape -name smoke; setAttr smoke.resolution 4 4 4;
           setAttr smoke.dimensionsW 4; setAttr smoke.dimensionsH 4; setAttr smoke.dimensionsD 4;
           string $box[] = `listRelatives -parent smoke`; rotate 0 0 90 $box[0]; move 10 0 0 $box[0];
           createNode FluidParticle -name link; setAttr link.Heat 0.5;
           setAttr link.FluidColorFlag 1; setAttr link.FluidColor 0.25 0.5 1;
           connectAttr time1.outTime link.Time; connectAttr link.Time smoke.currentTime;
           connectAttr smoke.message link.FluidShape;
           createNode ThreeParticles -name source; connectAttr source.output link.ParticleData[0])");
    MObject bundle = ThreeParticles::bundle();
    plug("source.output").setValue(bundle);
    goTo(11);

    const auto grid = [&](const std::string& query) { return numbers("select -r smoke; getFluidAttr -at " + query); };
    EXPECT_EQ(grid("density -xi 3 -yi 1 -zi 0").at(0), 1);
    EXPECT_EQ(grid("temperature -xi 3 -yi 1 -zi 0").at(0), 0.5);
    EXPECT_EQ(grid("color -xi 3 -yi 1 -zi 0"), (std::vector{0.25, 0.5, 1.0}));
    EXPECT_EQ(grid("fuel -xi 0 -yi 2 -zi 3").at(0), 1) << "on the boundary";
    EXPECT_EQ(grid("density -xi 2 -yi 2 -zi 3").at(0), 0) << "just outside";
}

/// Between lookups the node keeps the fluid's resolution, even when it changes: it reads it again, and prints it, at
/// the film time 1.0 (which is not frame 1 at 30 frames a second) and at the animation start.
TEST_F(FluidParticleTest, LooksTheFluidUpAgainAtTheFilmTimeOneAndAtTheAnimationStart)
{
    mel(R"(currentUnit -time ntsc; playbackOptions -ast 0 -min 0 -max 20 -aet 20; currentTime 2;
           createNode fluidShape -name smoke; createNode FluidParticle -name link;
           connectAttr time1.outTime link.Time; connectAttr link.Time smoke.currentTime;
           connectAttr smoke.message link.FluidShape)");
    struct Step {
        double frame;
        int resolution; ///< set before the frame
        const char* printed;
    };
    const Step steps[] = {
        {3, 4, "4 4 4\n"},    // the first evaluation finds the fluid
        {4, 5, ""},           // and keeps it
        {1, 6, ""},           // frame 1, which is not the film time 1.0
        {1.25, 7, "7 7 7\n"}, // the film time 1.0, a frame and a quarter at 30 frames a second
        {6, 8, ""},           // kept again
        {0, 9, "9 9 9\n"},    // the animation start
    };
    takeOutput();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.frame);
        const std::string resolution = std::to_string(step.resolution);
        mel("setAttr smoke.resolution " + resolution + " " + resolution + " " + resolution);
        goTo(step.frame);
        EXPECT_EQ(takeOutput(), step.printed);
    }
}

} // namespace
