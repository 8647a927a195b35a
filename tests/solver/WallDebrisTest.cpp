/*
 * Plays a bombed wall's debris as rigid bodies falling onto a ground, under each solver engine in
 * turn, and checks where the points of the debris mesh end up. The fixture builds the scene in
 * MEL, and its helpers read the mesh at whatever frame the scene stands on, so a test has to play
 * to a frame before it measures. The tests count on a fresh run whenever play returns to frame 1,
 * and compare runs point by point, by index.
 */
#include "support/SceneTest.h"

#include <NxPhysics.h>

#include <algorithm>

namespace {

/// The whole network, from a bomb to rigid pieces on a hull for a ground. The parameter is the solver's engine.
class WallDebris : public support::SceneTest, public testing::WithParamInterface<const char*> {
protected:
    using Points = std::vector<MPoint>;

    // The same plug-in build serves both parameters; only SolverOption differs, 0 for Bullet and 1
    // for PhysX. The ground is a unit cube scaled to a height of 2 and centred at y = -1, so its
    // top lies at y = 0, the level that the tests measure against.
    WallDebris()
    {
        loadPlugin("physx");
        mel(R"(
            playbackOptions -ast 1 -min 1 -max 200;
            nurbsPlane -name wall -axis 0 0 1 -width 4 -lengthRatio 0.75 -degree 3 -patchesU 4 -patchesV 3 -ch 0;
            move 0 3 0 wall;
            rotate 10 30 0 wall;
            select -r wall;
            blasthook -newblast;
            select -r wall_lyr1;
            damagehook -slab;
            setAttr wall_slab1.Thickness 0.3;
            setAttr wall_slab1.DebrisDamping 0.3;
            setAttr wall_slab1.RBBounciness 0;
            setAttr wall_slab1.RBAngularDamping 0.5;

            explosivehook -default;
            move 0 3 -2 BombLocator1;
            setAttr Explosive1.Magnitude 12;
            setAttr Explosive1.Size 6;
            explosivehook -attach Explosive1 wall;

            rbhook -newsolver -attachsolver;
            blasthook -setdebrissolver wall_lyr1 1;
            setAttr VoSolver1.GravityFlag 1;
            polyCube -name ground -ch 0;
            scale 200 2 200 ground;
            move 0 -1 0 ground;
            select -r ground;
            rbhook -external;
        )");
        set("VoSolver1.SolverOption", GetParam() == std::string("PhysX"));
    }

    Points debris() { return meshPoints("wall_primDebShape1"); }
    double lowestPoint() { return std::ranges::min(debris(), {}, &MPoint::y).y; }

    // Element i holds frame i + 1, and the scene is left standing at `lastFrame`.
    std::vector<Points> take(int lastFrame)
    {
        std::vector<Points> frames;
        for (int frame = 1; frame <= lastFrame; ++frame) {
            goTo(frame);
            frames.push_back(debris());
        }
        return frames;
    }

    /// Of the points that both have: pieces are only ever appended.
    static double largestMove(const Points& from, const Points& to)
    {
        // Stays 0 when either list is empty, and points beyond the shorter list go unseen, so a
        // test that needs equality compares the sizes as well.
        double largest = 0;
        for (std::size_t i = 0; i < std::min(from.size(), to.size()); ++i)
            largest = std::max(largest, from[i].distanceTo(to[i]));
        return largest;
    }
};

TEST_P(WallDebris, LandsSettlesAndRepeatsExactlyWithNothingLeftOver)
{
    const auto sdkObjects = [] { return NxGetPhysicsSDK()->getNbScenes() + NxGetPhysicsSDK()->getNbConvexMeshes(); };
    const std::vector<Points> first = take(200);
    // Counted while the first run's objects are still alive. The second run has to end with the
    // same number, which it can't if a restart leaves old scenes or convex meshes behind.
    const unsigned objectsOfOneTake = sdkObjects();

    ASSERT_GT(first.back().size(), 50u);
    // These are frames 199 and 200: so little movement in the last step means that the pieces have
    // come to rest.
    EXPECT_LT(largestMove(first[198], first[199]), 0.001);
    EXPECT_NEAR(lowestPoint(), 0.08, 0.1);
    EXPECT_LT(std::ranges::max(first.back(), {}, &MPoint::y).y, 1.5);

    const std::vector<Points> second = take(200);
    for (std::size_t frame = 0; frame < first.size(); ++frame) {
        ASSERT_EQ(first[frame].size(), second[frame].size()) << frame;
        ASSERT_EQ(largestMove(first[frame], second[frame]), 0) << frame;
    }
    EXPECT_EQ(sdkObjects(), objectsOfOneTake);
    mel("file -f -new");
    EXPECT_EQ(sdkObjects(), 0u);
}

TEST_P(WallDebris, TakesItsPoseFromTheParticlesAtTheHandOver)
{
    // With steps too long for any to be taken, the solver reports the poses that it was given.
    mel("setAttr VoSolver1.MaxTimeStep 100; setAttr VoSolver1.SolverScale 2");
    const std::vector<Points> rigid = take(30);
    mel("blasthook -setdebrissolver wall_lyr1 0");
    const std::vector<Points> onParticles = take(30);

    ASSERT_GT(rigid.back().size(), 50u);
    // The two takes have to end far apart, or the search below would succeed just by matching the
    // last frame.
    ASSERT_GT(largestMove(rigid.back(), onParticles.back()), 1);
    for (std::size_t i = 0; i < rigid.back().size(); ++i) {
        // The frame of the hand-over isn't known for a point, so any frame of the particle take
        // may match. Early frames can hold fewer points than i.
        const auto passesThere = [&](const Points& frame) {
            return i < frame.size() && frame[i].distanceTo(rigid.back()[i]) < 1e-3;
        };
        ASSERT_TRUE(std::ranges::any_of(onParticles, passesThere)) << i;
    }
}

TEST_P(WallDebris, OutlastsScrubbingAndTheLossOfItsPartners)
{
    // Steps back from 16 to 9 before deleting and resumes at 17, so the partner vanishes when the
    // solver has already run past the current frame.
    const auto deleteInMidRun = [&](const std::string& partner) {
        play(1, 16);
        goTo(9);
        mel("delete " + partner);
        play(17, 20);
    };
    const Points undisturbed = take(24).back();
    for (const char* partner : {"DebrisSolver1", "wall_slab1", "VoSolv1"}) {
        deleteInMidRun(partner);
        play(1, 3);
        mel("undo");
        const Points again = take(24).back();
        EXPECT_EQ(again.size(), undisturbed.size()) << partner;
        EXPECT_EQ(largestMove(again, undisturbed), 0) << partner;
    }

    // A body's actor stays until the next rebuild.
    deleteInMidRun("ground");
    play(21, 36);
    EXPECT_GT(lowestPoint(), -0.25);
    // Starting over at frame 1 rebuilds without the ground, so the debris now falls below y = -3.
    play(1, 36);
    EXPECT_LT(lowestPoint(), -3);
}

TEST_P(WallDebris, LandsOnEveryKindOfGround)
{
    // The top stays at y = 0 throughout: the last change, for one, pairs a radius of 500 with a
    // centre at y = -500.
    const char* const grounds[] = {
        "scale -200 2 200 ground",
        "setAttr VoRigidBody1.StandInOption 8",
        "setAttr VoRigidBody1.StandInOption 7; setAttr VoSolver1.SolverScale 3; setAttr VoSolver1.Gravity 0 -30 0",
        "setAttr VoRigidBody1.StandInOption 3; setAttr VoRigidBody1.StandInSphereRadius 500; move 0 -500 0 ground",
    };
    // Each change adds to those before it.
    for (const char* ground : grounds) {
        mel(ground);
        play(1, 48);
        EXPECT_NEAR(lowestPoint(), 0, 0.25) << ground;
    }
}

INSTANTIATE_TEST_SUITE_P(, WallDebris, testing::Values("Bullet", "PhysX"),
                         [](auto& info) { return std::string(info.param); });

} // namespace
