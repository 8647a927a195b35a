/*
 * Plays explosions against the wall of BlastScene and compares how far its CVs move with results
 * worked out by hand. A push is envelope times wave times magnitude, along the line from the bomb
 * to the CV, and it starts when the wave front arrives. Frame 1 is the start that resets a run, so
 * the tests go there before they expect fresh results. The last tests look at the data that an
 * Explosive node hands on, without any wall.
 */
#include "BlastScene.h"

#include "exchange/VoExplosiveData.h"

#include <cmath>

using support::isNear;

namespace {

using DevudSurface = BlastScene;
constexpr double tolerance = 1e-5;
const MVector out(0, 0, 1);

TEST_F(DevudSurface, TheWaveTravelsAndARewindRepeatsIt)
{
    // From the bomb at (0, 0, -3) to the CV at (2, 1, 0). That is 3.742 long and the front covers
    // 10 a second, so the CV first moves at frame 10, when the front is at 3.75.
    const MVector away(2, 1, 3);
    const double distance = away.length();
    std::vector<MVector> firstRun;
    for (int frame = 1; frame <= 25; ++frame) {
        goTo(frame);
        const double behindFront = std::max((frame - 1) / 24.0 * 10 - distance, 0.0);
        EXPECT_TRUE(isNear(offset(2, 1), away.normal() * push(distance, behindFront), tolerance)) << frame;
        EXPECT_TRUE(isNear(offset(2, 1, 1), {}));
        firstRun.push_back(offset(2, 1));
    }
    for (int frame = 1; frame <= 25; ++frame) {
        goTo(frame);
        // The tolerance is 0: nothing may be left over from the first run, not even a rounding
        // difference.
        EXPECT_TRUE(isNear(offset(2, 1), firstRun[frame - 1], 0));
    }
}

// A row of the table below: the script changes the standard bomb before the scene is played from
// frame 1 to 25.
struct Option {
    const char* name;
    const char* script;
    double expected; ///< the middle CV's offset along z, one second in
};

class ExplosiveOption : public BlastScene, public testing::WithParamInterface<Option> {};

TEST_P(ExplosiveOption, MovesTheMiddleOfTheWall)
{
    // The curve's CVs lie 3, 5 and 1 from the middle of the wall, so as blast points their
    // envelopes are 0.7, 0.5 and 0.9. The procedure is defined for every row but takes effect only
    // where a script calls it.
    mel(R"(
        global proc threePoints() {
            curve -n points -d 1 -p 0 0 -3 -p 0 0 -5 -p 0 0 -1;
            connectAttr pointsShape.worldSpace[0] bomb.DevudGeometry;
            setAttr bomb.UseVertFlag 1;
        })");
    mel(GetParam().script);
    play(1, 25);
    EXPECT_TRUE(isNear(offset(0, 0), out * GetParam().expected, 1e-4));
}

// That is 1.96: the envelope falls to 1 - 3 / 10 = 0.7, and the wave has risen to 7 / 20 = 0.35.
constexpr double plain = 0.7 * 0.35 * 8; // envelope at 3, wave at 10 - 3

// The expected values keep their factors apart. LateStart has half a second, so the front is at 5,
// 2 past the CV: 2 / 20 = 0.1. NoShockWave does not subtract the distance: 10 / 20 = 0.5. In
// PointsInTurn, 100 rounds a minute are 0.6 s apart, so the second point has had 0.4 s, giving 4 /
// 20 = 0.2, and the third has not gone off. MovedWall is 5 from the bomb, and its offset is
// divided by 4 because offsets are in object space, which is scaled along z.
const Option options[] = {
    {"Plain", "", plain},
    {"Blocked", "setAttr bomb.BlockFlag 1", 0},
    {"NotStarted", "setAttr bomb.Start 26", 0},
    {"LateStart", "setAttr bomb.Start 13", 0.7 * 0.1 * 8},
    {"OutOfReach", "setAttr bomb.Size 2.99", 0},
    {"NoShockWave", "setAttr bomb.ShockWaveFlag 0", 0.7 * 0.5 * 8},
    {"Push", "setAttr bomb.PushFlag 1; setAttr bomb.Velocity 0", 7},
    {"Origin", "setAttr bomb.UseOriginFlag 1; setAttr bomb.Origin 0 0 6", -plain},
    {"ShockFromOrigin", "setAttr bomb.UseOriginFlag 1; setAttr bomb.Origin 0 0 -6; setAttr bomb.ShockOriginFlag 1",
     0.7 * 0.2 * 8},
    {"OnTheCV", "setAttr bomb.Center 0 0 0", 0},
    {"Sine", "setAttr bomb.SineMagnitude 2; setAttr bomb.SineFrequency 0.25", plain + 0.7 * 0.9 * 2},
    {"WaveGraph",
     "createNode animCurveTU -n wave; setKeyframe -t 0 -v 0 -ott linear wave; setKeyframe -t 10 -v 2 -itt linear wave;"
     "connectAttr wave.message bomb.DevudWaveGraph; setAttr bomb.UseDevudWaveGraphFlag 1",
     0.7 * 1.4 * 8},
    {"MissingWaveGraph", "addBomb second 1; setAttr second.UseDevudWaveGraphFlag 1", plain},
    {"TwoBombsAdd", "addBomb second 3", 2 * plain},
    {"FrozenBombIsPassedOver", "addBomb second 1; setAttr second.nodeState 2", plain},
    {"PointsAdd", "threePoints", plain + 0.5 * 0.25 * 8 + 0.9 * 0.45 * 8},
    {"PointsMaximum", "threePoints; setAttr bomb.ShotOption 1", 0.9 * 0.45 * 8},
    {"PointsInTurn", "threePoints; setAttr bomb.RoundsPerMinute 100; setAttr bomb.ShockWaveFlag 0",
     0.7 * 0.5 * 8 + 0.5 * 0.2 * 8},
    {"NoPoints", "setAttr bomb.UseVertFlag 1", 0},
    {"UnknownBend", "setAttr bomb.BendOption 9", plain},
    {"ZeroSize",
     "setAttr bomb.Size 0; setAttr bomb.Center 0 0 0; setAttr bomb.UseOriginFlag 1; setAttr bomb.Origin 0 0 -1", 0},
    {"ZeroSpeed", "setAttr bomb.Velocity 0", 0},
    {"ZeroWaveLength", "setAttr bomb.DevudWaveLength 0", 0.7 * 8},
    {"NoExplosive", "disconnectAttr bomb.Clip devud.Clip[0]", 0},
    {"MovedWall", "move 0 0 2 wall; scale 1 1 4 wall", 0.5 * 0.25 * 8 / 4},
};
// The names become part of the test names, so GoogleTest needs them to be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(, ExplosiveOption, testing::ValuesIn(options), [](auto& info) { return info.param.name; });

TEST_F(DevudSurface, NoiseComesFromMel)
{
    mel("setAttr bomb.NoiseMagnitude 2; setAttr bomb.NoiseFrequency 0.375");
    play(1, 25);
    const double noise = number("noise 0.375");
    // With a noise of 0 the comparison below would also hold for a bomb that ignores noise.
    ASSERT_NE(noise, 0);
    EXPECT_TRUE(isNear(offset(0, 0), out * (plain + 0.7 * 0.9 * 2 * noise), tolerance));
}

TEST_F(DevudSurface, DistancesAreInUIUnitsButAConnectedOriginIsNotConvertedTwice)
{
    // In metres, 0.08, 0.1 and 0.2 stand for the usual 8, 10 and 20 centimetres. The origin
    // arrives as a matrix, which is in centimetres already; converted again it would lie 600 away,
    // and the front would not reach the wall. The shock starts at the origin, 6 from the CV, so
    // the wave is 10 - 6 = 4 past it.
    mel(R"(
        createNode transform -n origin;
        move 0 0 -6 origin;
        connectAttr origin.worldMatrix[0] bomb.OriginMatrix;
        currentUnit -linear m;
        setAttr bomb.UseOriginFlag 1;
        setAttr bomb.ShockOriginFlag 1;
        setAttr bomb.Magnitude 0.08;
        setAttr bomb.Size 0.1;
        setAttr bomb.Velocity 0.1;
        setAttr bomb.DevudWaveLength 0.2;
    )");
    play(1, 25);
    EXPECT_TRUE(isNear(offset(0, 0), out * push(3, 4), tolerance));
}

TEST_F(DevudSurface, EachLayerHasItsOwnFlagAndPreserveSwitch)
{
    const char* const names[] = {"Deform", "Pressure", "Secondary", "Cracks"};
    for (int chosen = 0; chosen < 4; ++chosen) {
        // In each round one layer preserves its deformation and the next one is switched off. With
        // `chosen` 0, layer 0 preserves, layer 1 is off, and layers 2 and 3 behave normally.
        for (int layer = 0; layer < 4; ++layer) {
            set(std::string("bomb.") + names[layer] + "Flag", layer != (chosen + 1) % 4);
            set(std::string("devud.Preserve") + names[layer] + "Flag", layer == chosen);
        }
        goTo(1);
        EXPECT_TRUE(isNear(offset(0, 0, chosen), {}));
        goTo(25);
        // Stepping back to frame 13 tells them apart: the preserving layer keeps 1.96 from frame
        // 25, the one switched off has 0, and the others drop to push(3, 2) = 0.56.
        goTo(13);
        for (int layer = 0; layer < 4; ++layer) {
            const double expected = layer == chosen ? plain : layer == (chosen + 1) % 4 ? 0 : push(3, 2);
            EXPECT_TRUE(isNear(offset(0, 0, layer), out * expected, tolerance)) << chosen << " " << layer;
        }
    }
}

TEST_F(DevudSurface, ABendTurnsEachRowAboutItsJointsInTheDeformLayerOnly)
{
    // Every CV is pushed by 2 along z, so each joint turns by 0.2 of the angle between a link and (link + 200 z).
    mel(R"(
        line bomb.DevudWave 1 1;
        line bomb.DevudEnvelope 1 1;
        setAttr bomb.Magnitude 2;
        setAttr bomb.ShockWaveFlag 0;
        setAttr bomb.UseOriginFlag 1;
        setAttr bomb.Origin 0 0 -1e9;
        setAttr bomb.PressureFlag 1;
    )");
    // About 0.313 radians. The origin is so far away that all pushes are practically parallel to
    // z.
    const double turn = 0.2 * std::atan(200.0);
    const std::pair<int, MVector> bends[] = {{1, {1, 0, 0}}, {2, {-1, 0, 0}}, {3, {0, 1, 0}}, {4, {0, -1, 0}}};
    for (const auto& [option, along] : bends) {
        set("bomb.BendOption", option);
        goTo(1);
        // Link 0 is the fixed end of the middle row. For option 1 it is the CV at x = -2, and for
        // option 2 the one at x = 2, as `along` is reversed.
        const auto offsetOf = [&](int link, int layer) {
            return offset(int(along.x) * (link - 2), int(along.y) * (link - 2), layer);
        };
        MVector expected;
        EXPECT_TRUE(isNear(offsetOf(0, 0), {}));
        for (int link = 1; link < 5; ++link) {
            // Adds up links of length 1, each turned by one `turn` more than the last. Link 1 is
            // not turned and stays at rest; link 2 moves by cos(0.313) - 1 = -0.049 along the row
            // and 0.308 along z.
            expected += along * (std::cos((link - 1) * turn) - 1) + out * std::sin((link - 1) * turn);
            EXPECT_TRUE(isNear(offsetOf(link, 0), expected, tolerance)) << option << " " << link;
            // The pressure layer gets the plain push of 2, without the bend.
            EXPECT_TRUE(isNear(offsetOf(link, 1), out * 2, tolerance));
        }
    }
}

TEST_F(DevudSurface, ASourceLostAtTheStartStaysLostUntilTheNextStart)
{
    goTo(1);
    mel("disconnectAttr wallShape.worldSpace[0] devud.Source");
    // A second start, this time without a source. Connecting it again is not enough in mid-run;
    // only the next visit to frame 1 picks it up.
    goTo(1);
    mel("connectAttr wallShape.worldSpace[0] devud.Source");
    goTo(25);
    EXPECT_TRUE(isNear(offset(0, 0), {}));
    goTo(1);
    goTo(25);
    EXPECT_TRUE(isNear(offset(0, 0), out * plain, tolerance));
}

TEST_F(DevudSurface, ASourceThatVanishesInMidRunLeavesSoundLayers)
{
    mel("setAttr bomb.BendOption 1; setAttr devud.PreserveDeformFlag 1; setAttr devud.DeformDataFlag 1");
    play(1, 12);
    mel("delete wall");
    // Covers carrying on, starting again and the step after that, all without the wall. `offset`
    // returns 1e9 when a layer lacks its 25 CVs, so the loose limit also catches a broken layer.
    for (const int frame : {13, 1, 2}) {
        goTo(frame);
        EXPECT_LT(offset(0, 0).length(), 10) << frame;
    }
}

TEST_F(DevudSurface, ABendOfRowsWithoutLengthOrPushedAlongThemselvesGivesNoNaN)
{
    mel("setAttr bomb.BendOption 1");
    // The first two bombs lie in the plane of the wall and push the row along itself; the scale
    // then shrinks the row to a point. A comparison with NaN is false, so `EXPECT_LT` fails on
    // one.
    for (const char* change : {"setAttr bomb.Center 3 0 0", "setAttr bomb.Center -3 0 0", "scale 0 1 1 wall"}) {
        mel(change);
        goTo(25);
        for (int x = -2; x <= 2; ++x)
            EXPECT_LT(offset(x, 0).length(), 20) << change << " " << x;
    }
}

using Explosive = support::PluginTest;

TEST_F(Explosive, GivesItselfDefaultRampsAndKeepsTheArtists)
{
    // The artist's single entry sits at index 4 and has to remain the only one, while ramps
    // without entries are filled with three.
    mel("createNode Explosive -n bomb; setAttr bomb.SineFader[4] 0.5 0.25 1");
    const auto& clip = *pluginData<VoExplosiveData>("bomb.Clip");
    ASSERT_EQ(clip.DevudWave.positions.length(), 3u);
    EXPECT_EQ(clip.DevudWave.positions[2], 0.4f);
    EXPECT_EQ(clip.DevudWave.values[2], 0.8f);
    EXPECT_EQ(clip.DevudWave.interps[2], 2);
    EXPECT_EQ(integer("getAttr -size bomb.DevudEnvelope"), 3);
    EXPECT_EQ(clip.SineFader.positions.length(), 1u);
}

TEST_F(Explosive, GathersGeometryInWorldSpaceAndThenVectors)
{
    mel(R"(
        createNode Explosive -n bomb;
        polyCube -name cube -ch 0;
        move 10 0 0 cube;
        nurbsPlane -name sheet -degree 1 -ch 0;
        move 0 20 0 sheet;
        particle -name dust -p 1 2 3 -p 4 5 6;
        connectAttr cube.worldMatrix[0] bomb.DevudMatrix;
        connectAttr cubeShape.worldMesh[0] bomb.DevudGeometry;
        connectAttr dustShape.worldPosition bomb.DevudVectors;
    )");
    const auto* clip = pluginData<VoExplosiveData>("bomb.Clip");
    EXPECT_TRUE(isNear(clip->center, {10, 0, 0}));
    // Eight cube vertices come first and two particles after them, so index 9 is the second
    // particle.
    ASSERT_EQ(clip->devudPoints.length(), 10u);
    EXPECT_NEAR(clip->devudPoints[0].x, 10, 0.51);
    EXPECT_TRUE(isNear(clip->devudPoints[9], {4, 5, 6}));

    // `-f` replaces the cube by a sheet of 4 CVs, which makes 4 + 2 = 6 points. The data is
    // fetched again so that the new evaluation is read.
    mel("connectAttr -f sheetShape.worldSpace[0] bomb.DevudGeometry");
    clip = pluginData<VoExplosiveData>("bomb.Clip");
    ASSERT_EQ(clip->devudPoints.length(), 6u);
    EXPECT_NEAR(clip->devudPoints[0].y, 20, 0.51);
}

} // namespace
