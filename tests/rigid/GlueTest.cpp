/*
 * Checks how glue carries bricks on a deforming surface, when it lets them go and how they move
 * afterwards. The tests move the control points of the deform and pressure planes, step through
 * the frames and compare the bricks' places and the glue's launch values with results worked out
 * by hand. Shapes and settings last from one step to the next within a test; restart() puts back
 * the shapes and the time but not the settings. Velocities are per second, at 24 frames a second.
 */
#include "RigidScene.h"

#include "core/math/ShuffledRandom.h"

#include <maya/MEulerRotation.h>

#include <cmath>

namespace {

using support::isNear;

class GlueTest : public GlueScene {
protected:
    /// Goes back to the first frame with the three planes as they were made.
    void restart()
    {
        MPointArray flat;
        MFnNurbsSurface(path("sourceShape")).getCVs(flat);
        for (const char* shape : {"deformShape", "pressureShape"})
            MFnNurbsSurface(path(shape)).setCVs(flat);
        // Leaving frame 1 first makes the return to it a change of time even if the scene already
        // stands there.
        setTime(2);
        goTo(1);
    }

    void releaseAfter(int n, double frame)
    {
        set("brick" + std::to_string(n) + "Body.SnapOption", 2);
        set("brick" + std::to_string(n) + "Body.SnapTime", frame);
    }
};

TEST_F(GlueTest, HeldBodiesRideOnTheSurface)
{
    const MVector bound[] = {{3, 1, 0.5}, {-4, 2, -0.5}};
    addBrick(2, bound[0]);
    addBrick(5, bound[1]);
    mel("setAttr brick2Body.SnapOption 0; setAttr brick5Body.SnapOption 0; setAttr brick5.r 20 0 40;"
        "setAttr deform.t 0 7 0; setAttr deform.r 0 30 0");
    goTo(1);
    const MMatrix layer = path("deform").inclusiveMatrix();
    EXPECT_TRUE(isNear(place(2), MPoint(bound[0]) * layer));

    const MMatrix turn = MEulerRotation(0.3, -0.5, 0.2).asMatrix();
    const MVector shift(1, 2, 30);
    // Turning and shifting all control points moves the plane rigidly, so the place of a held body
    // can be worked out exactly: the same motion in the plane's space, then the plane's own
    // transform.
    reshape("deform", [&](const MPoint& cv) { return cv * turn + shift; });
    goTo(2);
    EXPECT_TRUE(isNear(place(2), (MPoint(bound[0]) * turn + shift) * layer));
    EXPECT_TRUE(isNear(place(5), (MPoint(bound[1]) * turn + shift) * layer));
    EXPECT_TRUE(glued(5).geometryMatrix.isEquivalent(path("brick5").inclusiveMatrix(), 1e-6));
    EXPECT_EQ(particleCount(), 0);
}

TEST_F(GlueTest, EachRuleLetsGoOnItsFrame)
{
    // In every frame the deform surface moves by 0.4, and the pressure surface grows by a tenth about the brick. Its
    // probed diagonals are 0.4 * sqrt(2) long at first.
    const struct {
        // Settings add to those of the cases before, and a frame of 0 means never released. With a
        // limit of 1 the shift passes it at frame 4 (0.4, 0.8, 1.2); 5 mm is passed at frame 3.
        // Under rule 3 the diagonals of 0.566 grow by 0.057, 0.119 and 0.187, passing 0.15 at
        // frame 4; the unit does not scale that limit. The last case has no pressure surface and
        // falls back on the deform surface.
        const char* settings;
        int frame;
    } cases[] = {
        {"setAttr brick0Body.so 0", 0},
        {"setAttr brick0Body.so 1; setAttr brick0Body.ten 1", 4},
        {"currentUnit -l mm; setAttr brick0Body.ten 5", 3},
        {"currentUnit -l cm; setAttr brick0Body.ten 1; setAttr brick0Body.dteo 1", 0},
        {"setAttr brick0Body.so 2; setAttr brick0Body.st 5", 6},
        {"currentUnit -l mm; setAttr brick0Body.so 3; setAttr brick0Body.ten 0.15", 4},
        {"currentUnit -l cm; setAttr brick0Body.dteo 0", 0},
        {"setAttr brick0Body.so 1; setAttr brick0Body.ten 1; setAttr brick0Body.dteo 1;"
         "disconnectAttr pressureShape.worldSpace[0] glue.TargetCG[1]",
         4},
    };
    addBrick(0, {0, 0, 0.5});
    for (const auto& [settings, expected] : cases) {
        mel(settings);
        restart();
        int released = 0;
        for (int frame = 2; frame <= 8 && released == 0; ++frame) {
            push("deform", {0, 0, 0.4});
            reshape("pressure", [](const MPoint& cv) { return MPoint(MVector(cv) * 1.1); });
            goTo(frame);
            released = particleCount() == 2 ? frame : 0;
        }
        EXPECT_EQ(released, expected) << settings;
    }
}

TEST_F(GlueTest, ABodyLeavesAlongItsTrajectoryAtTheSpeedOfItsTensileSurface)
{
    const MMatrix tilt = MEulerRotation(0.5, 0, 0).asMatrix();
    // The trajectory gives the direction: 0 the deform surface's motion, 1 its normal, 2 the
    // pressure surface's motion, 3 its normal. The tensile option gives the speed: 0.5 a frame for
    // the deform surface, 2 for the pressure surface. So {0, 1} is (0.6, 0, 0.8) * 2 = (1.2, 0,
    // 1.6). The damping of 0.5 then halves each step.
    const struct {
        int trajectory;
        int tensile;
        MVector step; ///< a frame
    } cases[] = {
        {0, 0, {0.3, 0, 0.4}},           {1, 0, {0, 0, 0.5}}, {2, 0, {0, 0.5, 0}}, {0, 1, {1.2, 0, 1.6}},
        {3, 1, MVector(0, 0, 2) * tilt},
    };
    addBrick(0, {0, 0, 0.5});
    releaseAfter(0, 1);
    set("brick0Body.SnapDamping", 0.5);
    for (const auto& [trajectory, tensile, step] : cases) {
        set("brick0Body.TrajectoryOption", trajectory);
        set("brick0Body.TensileOption", tensile);
        restart();
        push("deform", {0.3, 0, 0.4});
        reshape("pressure", [&](const MPoint& cv) { return cv * tilt + MVector(0, 2, 0); });
        goTo(2);
        EXPECT_TRUE(isNear(glued(0).launchVelocity, step * 0.5 * 24, 1e-4)) << trajectory << ", " << tensile;
    }
}

TEST_F(GlueTest, EveryReleaseDrawsSevenNumbersWithOrWithoutParticles)
{
    for (const int n : {0, 1}) {
        addBrick(n, {4.0 * n, 0, 0.5});
        releaseAfter(n, 1);
    }
    mel("setAttr glue.Seed 21; setAttr brick1Body.rvl 0.5; setAttr brick1Body.rtj 0.8; setAttr brick1Body.rrt 2");
    ShuffledRandom random;
    random.seed(21);
    // Brick 0 is released first and uses up numbers 0 to 6, so brick 1 starts at 7: one for its
    // speed, three for its direction and three for its spin.
    double r[14];
    for (double& number : r)
        number = random.next();
    const MVector direction(0.4 - 0.8 * r[8], 0.4 - 0.8 * r[9], 1.4 - 0.8 * r[10]);

    for (const int particles : {4, 0}) {
        restart();
        push("deform", {0, 0, 1});
        goTo(2);
        EXPECT_EQ(particleCount(), particles);
        EXPECT_TRUE(isNear(glued(1).launchVelocity, direction.normal() * 24 * (1.25 - 0.5 * r[7])));
        EXPECT_TRUE(isNear(glued(1).launchSpin, MVector(r[11], r[12], r[13]) * 2));
        goTo(3);
        if (particles > 0)
            mel("disconnectAttr dust.event glue.ParticleEvent");
    }
    EXPECT_TRUE(isNear(place(1), {4, 0, 1.5})) << "nothing carries it";
}

TEST_F(GlueTest, AllBodiesInheritTheSurfacesMotionButNotItsPlace)
{
    for (const int n : {0, 1, 2}) {
        addBrick(n, {4.0 * n, 0, 0.5});
        releaseAfter(n, n == 2 ? 0 : 1);
    }
    // The second run jumps back from frame 2 to 1, where the surface drops by 1. That must not
    // count as motion for the body released at the start.
    for (int run = 0; run < 2; ++run) {
        mel("setAttr deform.t 5 0 0; setAttr deform.r 0 40 0; currentTime 1");
        EXPECT_TRUE(isNear(glued(2).launchVelocity, {})) << "released at the start";
        EXPECT_TRUE(isNear(glued(2).launchSpin, {}));
        mel("setAttr deform.t 5 1 0; currentTime 2");
        for (const int n : {0, 1}) {
            EXPECT_TRUE(isNear(glued(n).launchVelocity, {0, 24, 0})) << n;
            EXPECT_TRUE(isNear(glued(n).launchSpin, {})) << n;
        }
    }
}

TEST_F(GlueTest, ABodyMovesOnEvenlyThroughBothHandOvers)
{
    addBrick(0, {3, 1, 0.5});
    addBrick(1, {-3, 1, 0.5});
    mel("setAttr deform.t 2 7 0; setAttr deform.r 0 30 0; setAttr brick0.r 0 0 25; setAttr brick0.rotatePivot 1 0 0;"
        "setAttr brick0Body.SolverOption 1; setAttr brick0Body.RBSolverDelay 2");
    goTo(1);
    const MVector step = MVector(0, 0, 0.4) * path("deform").inclusiveMatrix();
    // The surface stands still from frame 5 on, so a brick still glued would stop there. Brick 0
    // is first carried by its particles and then by the solver, and its state counts up from frame
    // 6; brick 1 has no solver set and stays with its particles at state 0.
    const int states[] = {0, 0, 0, 0, 1, 2, 3, 4, 5};
    for (int frame = 2; frame <= 10; ++frame) {
        SCOPED_TRACE(frame);
        const MVector before[] = {place(0), place(1)};
        push("deform", frame <= 4 ? MVector(0, 0, 0.4) : MVector::zero);
        goTo(frame);
        EXPECT_TRUE(isNear(place(0) - before[0], step, 1e-3));
        EXPECT_TRUE(isNear(place(1) - before[1], step, 1e-3));
        EXPECT_EQ(glued(0).motionState, states[frame - 2]);
        EXPECT_EQ(glued(1).motionState, 0);
    }
    EXPECT_TRUE(isNear(vector("getAttr mover0.rbLinearVelocity"), step * 24, 1e-2));
}

TEST_F(GlueTest, ASpinningBodyTurnsWithItsParticles)
{
    addBrick(0, {0, 0, 0.5});
    releaseAfter(0, 1);
    set("brick0Body.RandomRotation", 0.1);
    play(1, 2);
    const MVector firstAxis = glued(0).spanEnd - glued(0).spanStart;
    EXPECT_NEAR(firstAxis.length(), std::sqrt(6.0), 1e-6);

    play(3, 30);
    const std::vector<double> ends = numbers("getAttr dust.position");
    ASSERT_EQ(ends.size(), 6u);
    const MVector axis = MVector(&ends[3]) - MVector(&ends[0]);
    EXPECT_GT(axis.angle(firstAxis), 0.3);
    EXPECT_NEAR(axis.length(), firstAxis.length(), 0.1) << "the spring holds";
    // Multiplying a vector by the matrix leaves out the translation, so this compares directions
    // only: the brick has to have turned exactly as the line between its two particles.
    EXPECT_TRUE(isNear((firstAxis * path("brick0").inclusiveMatrix()).normal(), axis.normal()));
    EXPECT_TRUE(isNear(place(0), {0, 0, 0.5}, 1e-4));
}

TEST_F(GlueTest, BlockedAndMissingPartsLeaveTheBodiesWhereTheyAre)
{
    addBrick(0, {3, 1, 0.5});
    addBrick(1, {-3, 1, 0.5});
    goTo(1);
    push("deform", {0, 0, 0.25});
    set("brick0Body.BlockFlag", 1);
    play(2, 3);
    EXPECT_TRUE(glued(0).valid);
    EXPECT_TRUE(isNear(MPoint() * glued(0).geometryMatrix, {3, 1, 0.75}));

    mel("setAttr brick0Body.BlockFlag 0; setAttr glue.BlockFlag 1");
    push("deform", {0, 0, 0.25});
    goTo(4);
    // The brick takes up the 0.25 worked out while it was blocked, but not the second push, which
    // the blocked glue has not seen.
    EXPECT_TRUE(isNear(place(0), {3, 1, 0.75}));

    mel("setAttr glue.BlockFlag 0; disconnectAttr deformShape.worldSpace[0] glue.TargetCG[0]");
    play(1, 3);
    EXPECT_TRUE(isNear(place(0), {3, 1, 0.75})) << "the rebuild fails";

    mel("connectAttr deformShape.worldSpace[0] glue.TargetCG[0]");
    goTo(4);
    // The surface now stands 0.5 above where it was made. The new bind takes that shape as its
    // rest, so the brick is back at its bound height of 0.5 and not at 1.
    EXPECT_TRUE(isNear(place(0), {3, 1, 0.5})) << "bound afresh";

    mel("delete brick1 dust");
    push("deform", {0, 0, 2});
    play(5, 7);
    EXPECT_FALSE(glued(1).valid);
    EXPECT_TRUE(isNear(place(0), {3, 1, 2.5}));
    // No values are compared after this; the run across the start frame only has to get through
    // without a source surface.
    mel("delete source");
    play(1, 3);
}

} // namespace
