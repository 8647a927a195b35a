/*
 * Drives a MasterControl node by the scene's time and checks the start frame and shutter timing
 * that it gives out.
 */
#include "support/SceneTest.h"

namespace {

class MasterControlTest : public support::PluginTest {
protected:
    MasterControlTest() { mel("createNode MasterControl -n master; connectAttr time1.outTime master.Time;"); }
};

TEST_F(MasterControlTest, GivesItsStartAsAFrameOfTheScenesUnit)
{
    EXPECT_EQ(get("master.DevudStartFrame"), 1);
    set("master.DevudStartTime", 12.5);
    EXPECT_EQ(get("master.DevudStartFrame"), 12.5);

    // The default start is frame 1 at 24 frames per second, or 1/24 s. At the 30 frames per second
    // of ntsc that is 30/24 = 1.25.
    mel("currentUnit -time ntsc; createNode MasterControl -n video");
    EXPECT_DOUBLE_EQ(get("video.DevudStartFrame"), 1.25);
}

TEST_F(MasterControlTest, TheRendererDecidesTheShutterUnlessItIsOther)
{
    mel("createNode transform -n listener; connectAttr master.ShutterTiming listener.translateX;");
    set("master.MotionBlurFlag", 0);
    int frame = 1;
    for (const int renderer : {0, 1, 2}) {
        set("master.RenderUsing", renderer);
        // The value 2 is set again before each new frame. Renderers 0 and 1 replace it with their
        // own number both times, while renderer 2 leaves it alone.
        for (int i = 0; i < 2; ++i) {
            set("master.ShutterTiming", 2);
            goTo(++frame);
            EXPECT_EQ(get("listener.translateX"), renderer);
            EXPECT_EQ(get("master.MotionBlurFlag"), 0);
        }
    }
}

} // namespace
