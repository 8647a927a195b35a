/*
 * Records a glued brick through a data handler and checks the pose that mover0 gives when it plays
 * the take. Step n stands for a height of n and a turn of 0.1 * n about z, so one number tells
 * which recorded pose, or blend of two, is on show.
 */
#include "RigidScene.h"

#include "rigid/EulerPose.h"

#include <numbers>

namespace {

using support::isNear;

/// A take in which the brick is pushed by 1 and turned in each of the frames 2 to 5, with the glue holding.
class GlueObjectTest : public GlueScene {
protected:
    GlueObjectTest()
    {
        addBrick(0, {0, 0, 0});
        mel("setAttr brick0Body.SnapOption 0; createNode DevudDataHandler -n data; connectAttr time1.outTime data.Time;"
            "connectAttr data.RecordInfo mover0.RecordInfo; connectAttr data.RecordIndex[0] mover0.RecordIndex");
    }

    void recordTake()
    {
        set("data.RecordFlag", 1);
        goTo(1);
        for (int frame = 2; frame <= 5; ++frame) {
            reshape("deform", [](const MPoint& cv) { return cv * EulerPose{{0, 0, 0.1}, {0, 0, 0.5}}.matrix(); });
            goTo(frame);
            // The surface moves again after the frame was evaluated, and the refresh has to
            // replace that frame's pose, not add one. Frame 3 thus holds a height of 2, where the
            // first evaluation saw 1.5.
            push("deform", {0, 0, 0.5});
            mel("refresh");
        }
    }

    void switchTo(int mode, int frame)
    {
        set("data.RecordFlag", mode);
        goTo(frame);
    }

    testing::AssertionResult showsStep(double step)
    {
        const MVector angles = vector("getAttr holder0.rotate") * (std::numbers::pi / 180);
        const testing::AssertionResult turned = isNear(angles, {0, 0, 0.1 * step}, 1e-5);
        return turned ? isNear(place(0), {0, 0, step}, 1e-5) : turned;
    }
};

TEST_F(GlueObjectTest, PlaysItsTakeBackInAnyOrderAndAtAnySpeed)
{
    recordTake();
    switchTo(2, 6);
    // The step is (frame - start) * stretch, held within 0 to 4: (14 - 11) * 0.5 = 1.5, while 1e30
    // ends at the last pose.
    const struct {
        double start, stretch, frame, step;
    } cases[] = {{1, 1, 3, 2}, {1, 1, 3.25, 2.25}, {1, 1, -5, 0}, {1, 1, 90, 4}, {11, 0.5, 14, 1.5}, {1, 1e30, 2, 4}};
    for (const auto& [start, stretch, frame, step] : cases) {
        set("mover0.PlayBackStart", start);
        set("mover0.TimeStretch", stretch);
        goTo(frame);
        EXPECT_TRUE(showsStep(step)) << frame;
    }
}

TEST_F(GlueObjectTest, ReadsItsBlockWhenItHasForgottenTheTake)
{
    set("mover0.PlayBackStart", 3);
    recordTake();
    switchTo(0, 6);
    switchTo(1, 7); // The take has ended, so this empties the record.
    switchTo(2, 4);
    // Recording began at frame 3, so the take holds steps 2, 3 and 4, and frame 4 shows the second
    // of them.
    EXPECT_TRUE(showsStep(3));

    set("mover0.ActiveFlag", 0);
    goTo(1);
    EXPECT_TRUE(showsStep(3));
    set("mover0.ActiveFlag", 1);
    goTo(2);
    EXPECT_TRUE(showsStep(2)) << "the first recorded frame";
}

TEST_F(GlueObjectTest, ATakeWithoutFramesLeavesThePose)
{
    set("mover0.PlayBackStart", 50);
    recordTake();
    switchTo(2, 6);
    // The start at 50 lies after the last recorded frame, so there is nothing to play and the
    // brick stays at step 4.
    goTo(2);
    EXPECT_TRUE(showsStep(4));
}

} // namespace
