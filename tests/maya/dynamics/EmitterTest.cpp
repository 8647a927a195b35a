/*
 * Runs a plug-in emitter against particle shapes and checks how often it computes and what the
 * shapes receive. Time reaches the emitter from time1. Each connected shape has its own index in
 * the emitter's arrays, used both for its start time, step, seed and fullness and for the output
 * it takes particles from.
 */
#include "support/SceneTest.h"
#include "support/TestNodeType.h"

#include <maya/MArrayDataBuilder.h>
#include <maya/MArrayDataHandle.h>
#include <maya/MDataBlock.h>
#include <maya/MDataHandle.h>
#include <maya/MFnArrayAttrsData.h>
#include <maya/MPxEmitterNode.h>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// Emits one particle a step, at (frames since the start, frames in the step, seed).
class Emitter : public MPxEmitterNode {
public:
    static inline int computes = 0;

    static MStatus initialize() { return MS::kSuccess; }

    MStatus compute(const MPlug& plug, MDataBlock& block) override
    {
        ++computes;
        // Reads at the index of the pulled output plug, so that one shape's seed or start time is
        // never used for another.
        const auto element = [&](const MObject& attribute) {
            MArrayDataHandle array = block.inputArrayValue(attribute);
            EXPECT_TRUE(array.jumpToElement(plug.logicalIndex()));
            return array.inputValue();
        };
        const MTime age = block.inputValue(mCurrentTime).asTime() - element(mStartTime).asTime();
        // A full shape gets nothing new: the plug is marked clean before any array is built.
        if (element(mIsFull).asBool())
            return block.setClean(plug);

        MFnArrayAttrsData born;
        const MObject data = born.create();
        born.vectorArray("position")
            .append(MVector(age.value(), element(mDeltaTime).asTime().value(), element(mSeed).asInt()));
        born.vectorArray("velocity").append(MVector(0, 0, 24));
        born.doubleArray("parentU").append(0.5);
        born.doubleArray("unheardOf").append(7);
        MArrayDataHandle output = block.outputArrayValue(mOutput);
        MArrayDataBuilder builder = output.builder();
        builder.addElement(plug.logicalIndex()).set(data);
        output.set(builder);
        return MS::kSuccess;
    }
};

class EmitterTest : public support::SceneTest {
protected:
    EmitterTest()
    {
        mel("particle -n dust; addAttr -ln parentU -dt doubleArray dustShape; createNode testEmitter -n source;"
            "connectAttr time1.outTime source.currentTime; connectDynamic -em source dust");
        // The counter is static and outlives a test, so it is cleared once the scene is connected.
        Emitter::computes = 0;
    }

    support::TestNodeType<Emitter> m_type{"testEmitter", 0x7002, MPxNode::kEmitterNode};
};

TEST_F(EmitterTest, EmitsOncePerStepWhoeverPullsFirst)
{
    set("dustShape.seed[0]", 5);
    goTo(1);
    goTo(2);
    mel("currentTime 4");
    data("source.output[0]");
    mel("refresh");

    EXPECT_EQ(Emitter::computes, 3);
    // Velocity 24 moves a particle one unit in z a frame. With seed 5, the one born at frame 1
    // stands at 5 + 3 = 8 by frame 4, the next at 7 and the newest at 5. Its y of 2 shows that
    // frames 2 to 4 were one step.
    EXPECT_THAT(numbers("getAttr dustShape.position"), ElementsAre(0, 0, 8, 1, 1, 7, 3, 2, 5));
    EXPECT_THAT(numbers("getAttr dustShape.parentU"), ElementsAre(0.5, 0.5, 0.5));
}

TEST_F(EmitterTest, EachShapeHasItsOwnElementAndAFullOneGetsNoMore)
{
    mel("particle -n few; setAttr fewShape.maxCount 2; connectDynamic -em source few");
    // The second take must start over at frame 1; carrying on would give 8 particles instead of 4.
    for (int take = 0; take < 2; ++take) {
        play(1, 4);
        EXPECT_EQ(get("dustShape.count"), 4);
        EXPECT_EQ(get("fewShape.count"), 2);
        EXPECT_EQ(get("source.isFull[1]"), 1);
    }
}

TEST_F(EmitterTest, AFrozenEmitterDoesNotRepeatItsLastParticles)
{
    play(1, 2);
    set("source.nodeState", 2);
    play(3, 5);
    EXPECT_EQ(get("dustShape.count"), 2);
}

TEST_F(EmitterTest, IsATransformOnlyInItsAttributes)
{
    EXPECT_NE(node("source").apiType(), MFn::kTransform);
    EXPECT_TRUE(node("source").hasFn(MFn::kEmitter));
    EXPECT_EQ(path("source").fullPathName(), "|source");
    mel("setAttr source.it 0; setAttr source.dx 0");
    EXPECT_EQ(get("source.directionX"), 0);
}

} // namespace
