/*
 * Checks that a fluid shape keeps values written while its time input is being evaluated, and that
 * its grids are separate, sized by the resolution and closed to bad indices. Writer nodes sit
 * between time1 and the fluid, so pulling the fluid's time runs them first.
 */
#include "support/SceneTest.h"
#include "support/TestNodeType.h"

#include <maya/MDataBlock.h>
#include <maya/MDataHandle.h>
#include <maya/MFnFluid.h>
#include <maya/MFnUnitAttribute.h>
#include <maya/MGlobal.h>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// Sits in the fluid's time connection and adds to one voxel whenever time passes through.
class Writer : public MPxNode {
public:
    static inline MObject time;

    static MStatus initialize()
    {
        addAttribute(time = MFnUnitAttribute().create("time", "t", MFnUnitAttribute::kTime));
        // The attribute is input and output at once, so a new time makes it dirty and the next
        // pull goes through compute.
        return attributeAffects(time, time);
    }

    MStatus compute(const MPlug&, MDataBlock& block) override
    {
        block.outputValue(time).set(block.inputValue(time).asTime());
        // The fluid is addressed by name, so this node needs a scene that holds smoke.
        return MGlobal::executeCommand("setFluidAttr -at \"density\" -ad -fv 0.5 -xi 1 -yi 0 -zi 2 smoke");
    }
};

class FluidTest : public support::SceneTest {
protected:
    FluidTest() { mel("createNode fluidShape -n smoke; setAttr smoke.resolution 2 3 4; setAttr smoke.dimensionsH 6"); }

    support::TestNodeType<Writer> m_type{"testWriter", 0x7003};
};

TEST_F(FluidTest, KeepsWhatItsTimeChainWritesEachFrame)
{
    mel("createNode testWriter -n a; createNode testWriter -n b; connectAttr time1.outTime a.time;"
        "connectAttr a.time b.time; connectAttr b.time smoke.currentTime");
    play(1, 3);
    // The two writers add 0.5 + 0.5 a frame, which makes 3 after three frames. The row has two
    // voxels in x, and the one at x 0 stays empty.
    EXPECT_THAT(numbers("getFluidAttr -at density -yi 0 -zi 2 smoke"), ElementsAre(0, 3));
}

TEST_F(FluidTest, HasSeparateGridsOfItsResolution)
{
    mel("setFluidAttr -at color -vv 1 0.5 0 -xi 1 -yi 2 -zi 3 smoke; setFluidAttr -at fuel -fv 2 -zi 3 smoke");
    EXPECT_THAT(numbers("getFluidAttr -at color -xi 1 -yi 2 -zi 3 smoke"), ElementsAre(1, 0.5, 0));
    // Fuel was set with no x or y index, which fills the whole slice at z 3; the row along z
    // therefore ends in 2.
    EXPECT_THAT(numbers("getFluidAttr -at fuel -xi 0 -yi 1 smoke"), ElementsAre(0, 0, 0, 2));
    EXPECT_THAT(numbers("getFluidAttr -at temperature smoke"), testing::AllOf(testing::SizeIs(24), testing::Each(0)));
    // In turn: x past the last index 1, a negative index, an unknown grid, and a single number for
    // the color vector.
    for (const char* flags : {"-at fuel -fv 1 -xi 2", "-at fuel -fv 1 -yi -1", "-at soot -fv 1", "-at color -fv 1"})
        EXPECT_NE(melError(std::string("setFluidAttr ") + flags + " smoke"), "") << flags;

    const MFnFluid fluid(path("smoke"));
    double width = 0, height = 0, depth = 0;
    unsigned int x = 0, y = 0, z = 0;
    EXPECT_TRUE(fluid.getDimensions(width, height, depth) && fluid.getResolution(x, y, z));
    EXPECT_THAT((std::vector<double>{width, height, depth, 1.0 * x, 1.0 * y, 1.0 * z}),
                ElementsAre(10, 6, 10, 2, 3, 4));
    MObject time = node("time1");
    EXPECT_FALSE(MFnFluid(time).getResolution(x, y, z));
}

} // namespace
