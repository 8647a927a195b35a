/*
 * Plays the rigid-body examples on both engines and checks what must hold for either: pieces land,
 * fields pull, bricks rest until the blast, and a recording repeats the live motion. The bounds
 * are loose enough for two engines that do not give equal results. Brick positions are gathered
 * frame by frame into a take, which the brick tests then search for jumps, for resting places and
 * for differences from another take.
 */
#include "support/SceneTest.h"

#include <algorithm>

namespace {

using support::isNear;

/// The parameter is the module, and the engine that its solver is set to.
class RigidExamples : public support::SceneTest, public testing::WithParamInterface<const char*> {
protected:
    static constexpr int lastFrame = 72;
    // The scene names its bricks from brick1, while the lists count from 0, so take[0][0] is
    // brick1 at frame 1.
    static constexpr int brickCount = 105;
    using Positions = std::vector<MVector>;

    // The solver's engine is set last, because the example creates the solver. Comparing with a
    // std::string compares the text; two char pointers would compare addresses.
    void open(const char* example)
    {
        loadPlugin(GetParam());
        sourceExample(example);
        set("VoSolver1.SolverOption", GetParam() == std::string("physx"));
    }

    Positions brickPositions()
    {
        Positions positions;
        for (int brick = 1; brick <= brickCount; ++brick)
            positions.push_back(vector("xform -q -ws -t brick" + std::to_string(brick)));
        return positions;
    }

    /// The bricks' positions at each frame from the first.
    std::vector<Positions> playBricks()
    {
        std::vector<Positions> take;
        for (int frame = 1; frame <= lastFrame; ++frame) {
            goTo(frame);
            take.push_back(brickPositions());
        }
        return take;
    }

    // Expects lists of equal length, which brickPositions gives, since it asks for the same bricks
    // each time.
    static double largestDistance(const Positions& a, const Positions& b)
    {
        double largest = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            largest = std::max(largest, (a[i] - b[i]).length());
        return largest;
    }
};

TEST_P(RigidExamples, TheWallsPiecesComeToLieOnTheGround)
{
    open("rigid");
    play(1, lastFrame);
    EXPECT_GT(get("DebrisSolver1.NumPrimaryDebris"), 30);
    // Entries 2 and 3 are the lowest and the highest y: the pile touches the ground and is less
    // than 2.5 high.
    const std::vector<double> box = numbers("polyEvaluate -boundingBox wall_primDebShape1");
    EXPECT_NEAR(box[2], 0, 0.1);
    EXPECT_LT(box[3], 2.5);
}

TEST_P(RigidExamples, AFieldPullsTheWallsPiecesWhileItIsAttached)
{
    open("rigid");
    set("VoSolver1.GravityFlag", 0);
    // Replays from frame 1, so each call simulates anew with the fields attached at that moment.
    const auto highestPoint = [&] {
        play(1, 48);
        return numbers("polyEvaluate -boundingBox wall_primDebShape1")[3];
    };
    const double weightless = highestPoint();
    mel("rbhook -attachfield wall_slab1 grav");
    EXPECT_LT(highestPoint(), weightless - 3);
    // After detaching, the height must return to the first run's, so the field may leave no effect
    // behind.
    mel("rbhook -detachfield wall_slab1 grav");
    EXPECT_NEAR(highestPoint(), weightless, 1e-3);
}

TEST_P(RigidExamples, BricksWaitForTheBlastFlySmoothlyAndLand)
{
    open("glue");
    const std::vector<Positions> take = playBricks();
    EXPECT_TRUE(isNear(take[0][0], {-4.5, 0.25, 0}, 1e-4));
    // Frames 1 and 2 must agree: the bricks may not sag or drift before the wave arrives.
    EXPECT_LT(largestDistance(take[0], take[1]), 1e-4);
    // The wave itself moves a brick by up to 0.7 in a frame, and a fall from the top by 0.5.
    for (int frame = 1; frame < lastFrame; ++frame)
        EXPECT_LT(largestDistance(take[frame - 1], take[frame]), 0.8) << frame;

    int standing = 0;
    int onTheGround = 0;
    for (int brick = 0; brick < brickCount; ++brick) {
        const MVector& end = take.back()[brick];
        const double travelled = (end - take[0][brick]).length();
        EXPECT_GT(end.y, 0.15) << brick;
        // The two counts leave a gap between them: a brick that moved 0.5 is in neither. One that
        // fell must have moved more than 1 and lie lower than brick1's starting height of 0.25.
        standing += travelled < 0.01;
        onTheGround += travelled > 1 && end.y < 0.25;
    }
    EXPECT_GT(standing, 30);
    EXPECT_GT(onTheGround, 15);
}

TEST_P(RigidExamples, TheBricksRecordingPlaysBackTheSameMotion)
{
    open("glue");
    // The folder has to be set before the bake command, and the recording is then filled by the
    // live playback below.
    plug("wall_devudData1.FilePath").setValue(workspace().string().c_str());
    mel("currentTime 1; blasthook -bake wall 1");
    const std::vector<Positions> live = playBricks();
    // With the bomb disarmed, only the file can move the bricks.
    mel("blasthook -bake wall 2; refresh; setAttr Explosive1.Magnitude 0");
    const std::vector<Positions> played = playBricks();
    // Makes sure that the played take moves at all, as two motionless takes would also agree.
    EXPECT_GT(largestDistance(played.front(), played.back()), 3);
    for (int frame = 0; frame < lastFrame; ++frame)
        EXPECT_LT(largestDistance(live[frame], played[frame]), 1e-4) << frame;
}

INSTANTIATE_TEST_SUITE_P(, RigidExamples, testing::Values("bullet", "physx"),
                         [](auto& info) { return std::string(info.param); });

} // namespace
