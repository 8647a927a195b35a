/*
 * Records the breaking wall as a take, plays it back, and compares the meshes shown and the dust
 * emitted with the live run. The call to record gives the live meshes, in which entry k belongs to
 * frame k, and later calls of goTo must show them again from the take. Some tests reopen the scene
 * first, so that nothing but the file can supply the poses, and one of them spoils single numbers
 * in that file. The dust tests play up to frame 12 and then count the births of the next step.
 */
#include "support/SmallWall.h"

namespace {

using support::contains;

class PlayedDebris : public support::SmallWall {
protected:
    static constexpr const char* debris = "wall_primDebShape1";

    void addDust(double rate)
    {
        mel("particle -name dust; connectDynamic -emitters wall_debEmit1 dust; setAttr wall_debEmit1.DebrisEmitFlag 1");
        set("wall_debEmit1.DebrisEmitRate", rate);
    }

    // The result is the growth of the particle count in one step, so the scene must stand at the
    // frame before. Particles that die in the step would lower it.
    int birthsAt(int frame)
    {
        const int before = particleCount();
        goTo(frame);
        return particleCount() - before;
    }
};

TEST_F(PlayedDebris, ANewSceneShowsTheLiveMeshesInAnyOrder)
{
    const std::vector<Points> live = record(debris);
    reopen();
    EXPECT_EQ(faceCount("wall_debEmit1.OutMesh[0]"), 4) << "the placeholder";
    // The order has steps back, jumps and a repeated frame, so a pose must not depend on the frame
    // shown before.
    for (const int frame : {14, 9, 10, 8, 13, 13, 11}) {
        goTo(frame);
        EXPECT_TRUE(areNear(meshPoints(debris), live[frame])) << frame;
    }
    // Far past the end, and between two frames, the last recorded pose stays.
    goTo(500.25);
    EXPECT_TRUE(areNear(meshPoints(debris), live[lastFrame]));
}

TEST_F(PlayedDebris, StartStretchAndSubFramesChooseThePoses)
{
    set("wall_slab1.DebrisRandRot", 0);
    // Without random rotation, a straight blend of the points of two frames comes close to the
    // played pose, as the small tolerance requires.
    const std::vector<Points> live = record(debris);
    goTo(12.25);
    EXPECT_TRUE(areNear(meshPoints(debris), between(live[12], live[13], 0.25), 0.005));
    goTo(11.75);
    EXPECT_TRUE(areNear(meshPoints(debris), between(live[11], live[12], 0.75), 0.005));

    mel("setAttr wall_debEmit1.PlayBackStart 10; setAttr wall_debEmit1.TimeStretch 2");
    goTo(11);
    // Frame 11 stretched by 2 gives 22, less the start at 10 leaves 12, and counted from frame 1
    // this is frame 13 of the take.
    EXPECT_TRUE(areNear(meshPoints(debris), live[1 + (2 * 11 - 10)]));
}

TEST_F(PlayedDebris, GoingLiveOrRecordingAgainAwayFromTheStartForgetsTheTake)
{
    record(debris);
    goTo(lastFrame);
    mel("blasthook -bake wall 0; refresh");
    play(1, 10);
    const std::vector<Points> second = record(debris, 11);
    goTo(500);
    // The time lies past both takes, so the last frame shows. Pieces left from the first take
    // could push the point count above that of the second.
    EXPECT_LE(meshPoints(debris).size(), second.back().size());
    EXPECT_EQ(takeErrors(), "");
    EXPECT_FALSE(contains(takeOutput(), "damaged"));
}

TEST_F(PlayedDebris, DamagedCountsAndOffsetsAreRefusedWithAMessage)
{
    record(debris);
    const std::string sound = takeBytes();
    const auto int32At = [&](int position) { return numberAt(sound, position); };
    const int block = int32At(528);
    // The block begins with eleven numbers of 4 bytes, and the frame table follows with 8 bytes
    // for each frame. The entry at 8 * 9 is therefore that of frame 10, the frame visited below.
    const int frameTable = block + 11 * 4;
    // The frame count, the piece count, the vertex count, a frame's offset, a piece's id, the first polygon's corner
    // count, and a frame's own count.
    const int pieceCount = int32At(block + 16);
    const int pieceIds = frameTable + 8 * lastFrame + 4 * pieceCount;
    const int cornerCounts = frameTable + 8 * lastFrame + 36 * pieceCount;
    for (const int position :
         {block + 8, block + 16, block + 20, frameTable, pieceIds, cornerCounts, int32At(frameTable + 8 * 9)}) {
        // One value is negative. The other, 1073741824, is positive but far more than the file can
        // hold, and times 4 bytes it no longer fits into 32 bits.
        for (const int value : {-5, 1 << 30}) {
            reopenSpoilt(sound, position, value);
            goTo(10);
            EXPECT_TRUE(contains(takeOutput(), "damaged")) << position << ": " << value;
            // At most the four faces of the placeholder may show, and nothing built from the
            // damaged numbers.
            EXPECT_LE(faceCount("wall_debEmit1.OutMesh[0]"), 4);
        }
    }
}

TEST_F(PlayedDebris, OnlyPlayedPiecesEmitAndByTheirArea)
{
    set("wall_slab1.SecDebrisSnapAmt", 0);
    addDust(2400);
    record(debris);
    play(1, 12);
    const double pieces = get("DebrisSolver1.NumPrimaryDebris");
    // A rate of 2400 at 24 frames a second gives 100 births per unit of area in a frame, so an
    // area of 1.5 gives about 150. The tolerance allows one particle for each piece, and at least
    // 4.
    EXPECT_NEAR(birthsAt(13), 2400 / 24.0 * area("wall_debEmit1.OutMesh[0]"), std::max(pieces, 4.0));

    set("wall_debEmit1.DebrisEmitFlag", 0);
    EXPECT_EQ(birthsAt(14), 0);

    mel("setAttr wall_debEmit1.DebrisEmitFlag 1; blasthook -bake wall 0; refresh");
    play(1, lastFrame);
    // The same scene, now live with emission on, must give no dust in the whole run.
    EXPECT_EQ(particleCount(), 0);
}

TEST_F(PlayedDebris, DustDecaysWithAgeAndCanBeSwitchedOnLate)
{
    addDust(240);
    record(debris);
    set("wall_debEmit1.DebrisEmitFlag", 0);
    play(1, 12);
    set("wall_debEmit1.DebrisEmitFlag", 1);
    EXPECT_GT(birthsAt(13), 20);

    set("wall_debEmit1.DynamicDecayRate", 0.1);
    play(1, 12);
    EXPECT_GT(particleCount(), 0);
    // With the decay set, dust was born on the way to frame 12, yet by frame 13 the pieces have
    // stopped emitting.
    EXPECT_EQ(birthsAt(13), 0);
}

TEST_F(PlayedDebris, ALifetimeDrawnBelowZeroEmitsNoMoreThanNoDecay)
{
    addDust(240);
    record(debris);
    play(1, 12);
    // Taken before any random decay is set, this count is the upper limit for the second run.
    const int undecayed = birthsAt(13);
    ASSERT_GT(undecayed, 20);

    // Lifetimes within a two-thousandth of a second of 0, about half of them below it.
    set("wall_debEmit1.DynamicDecayRandom", 0.001);
    play(1, 12);
    EXPECT_LE(birthsAt(13), undecayed);
}

TEST_F(PlayedDebris, AFluidGainsDensityWhereDustIsBorn)
{
    addDust(240);
    record(debris);
    // One voxel lies wholly behind the wall, where no piece goes, and one around and before it.
    mel(R"(createNode fluidShape -name smoke; connectAttr time1.outTime smoke.currentTime;
           setAttr smoke.resolution 1 1 2;
           setAttr smoke.dimensionsW 100; setAttr smoke.dimensionsH 100; setAttr smoke.dimensionsD 100;
           move 0 0 -5 `listRelatives -parent smoke`;
           select -r smoke wall_debEmit1; fluidhook; setAttr FluidParticle1.Density 0.25)");
    play(1, lastFrame);
    const auto density = [&](const std::string& z) {
        return numbers("select -r smoke; getFluidAttr -at density -xi 0 -yi 0 -zi " + z).at(0);
    };
    // The container is 100 deep, centred at z = -5, and has two voxels along z: voxel 0 reaches
    // from -55 to -5 and voxel 1 from -5 to 45.
    EXPECT_EQ(density("0"), 0);
    EXPECT_GT(particleCount(), 50);
    // Each particle adds its density once, at birth: 60 particles at 0.25 make 15.
    EXPECT_NEAR(density("1"), 0.25 * particleCount(), 0.01);
}

} // namespace
