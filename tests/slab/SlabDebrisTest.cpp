/*
 * Checks when pieces of a slab turn into debris and what they then carry: speed, spin, place,
 * shape and rigid body data. A test configures the slab, calls restart() to build the pattern,
 * moves a layer, steps the time and reads debris(), mesh() and bake(). The plain slab is 12 by 12
 * and 1 thick, has its upper side at z = 0 and splits at x = 6 into two pieces. A move has to come
 * before the step that should notice it. Tests of random values replay the slab's sequence through
 * draws().
 */
#include "SlabTest.h"

#include "core/math/ShuffledRandom.h"

#include <maya/MEulerRotation.h>
#include <maya/MQuaternion.h>

#include <cmath>

namespace {

// Layers move by units per frame while debris velocities are per second, so expected velocities
// carry this factor.
constexpr double fps = 24;

class SlabDebris : public SlabTest {
protected:
    // Without random spin the expected positions and velocities are exact. Tests about the draws
    // switch it on again.
    void SetUp() override { setSlab({{"DebrisRandRot", 0}, {"SecDebrisRandRot", 0}}); }

    /// The centres of the left and the right piece rise by `left` and `3 * left`.
    static Warp tilted(double left)
    {
        // The height depends on x alone and replaces z, so tilted(0) is flat. With `left` = 0.5
        // the centres at x = 3 and x = 9 rise to 0.5 and 1.5, and the far border at x = 12 to 2.
        return [=](MPoint p) { return MPoint(p.x, p.y, left * p.x / 3); };
    }

    // As a map or file this picks out the left piece: the left pixel covers u below 0.5, the right
    // one stays black.
    std::string brightOnTheLeft()
    {
        return writeImage(2, 1, [](int x, int) { return x == 0 ? 255 : 0; });
    }

    /// "L" and "R" for the pieces released in this frame.
    std::string released()
    {
        std::string sides;
        // Every entry counts, in the order of the arrays, so snapped or secondary debris would add
        // letters too.
        for (int i = 0; i < debris().count; ++i)
            sides += debris().pieceU[i] < 0.5 ? 'L' : 'R';
        return sides;
    }

    /// The numbers that a slab draws after a rebuild.
    static std::vector<double> draws(int count)
    {
        // The seed has to equal the slab's own, and the numbers must be taken one after the other:
        // an expected value is found by its position in this sequence.
        ShuffledRandom random;
        random.seed(7);
        std::vector<double> numbers(count);
        for (double& number : numbers)
            number = random.next();
        return numbers;
    }
};

TEST_F(SlabDebris, APieceIsReleasedOnceHiddenInThatFrameAndGoneInTheNext)
{
    restart();
    warp("deform", tilted(0.5));
    step();
    // The centres have risen by 0.5 and 1.5, and the limit lies between the two.
    ASSERT_EQ(released(), "R");
    EXPECT_TRUE(solidOf(debris(), 0).isClosed());
    EXPECT_NEAR(solidOf(debris(), 0).volume(), 6 * 12, 1e-4);
    // In the frame of its release the piece is still in the mesh. Just its faces, 6 to 11, are
    // flagged as no longer kept, and the next evaluation drops them.
    ASSERT_EQ(mesh().faces.size(), 12u);
    for (int face = 0; face < 12; ++face)
        EXPECT_EQ(bake().isFaceKept(face), face < 6) << face;

    step();
    EXPECT_EQ(released(), "");
    EXPECT_EQ(mesh().faces.size(), 6u);

    // This takes the left piece past the limit as well, so that the slab can be followed until it
    // is empty.
    lift("deform", 2);
    step();
    EXPECT_EQ(released(), "L");
    step();
    EXPECT_TRUE(mesh().points.empty());
    EXPECT_EQ(bake().meshFaceInts.length(), 0u);
}

TEST_F(SlabDebris, EachReleaseRulePicksItsPieces)
{
    // The centre line y = 6 stays in place, as 1.2 * 6 - 1.2 = 6, while the length grows by a
    // fifth. A rule that measures the movement of centres sees nothing here, one that measures
    // stretch does.
    const Warp stretched = [](MPoint p) { return MPoint(p.x, 1.2 * p.y - 1.2, p.z); };
    struct Case {
        Settings settings;
        Warp deformation;
        std::string released;
    };
    // The images are bright on the left, so a sticky rule holds the left piece and a release rule
    // frees it. The edge rule needs tilted(0.3): the right centre rises by 0.9 and stays, but its
    // far edge rises by 1.2 and goes. The pressure layer rises by 0.5 and 1.5, which is why
    // measuring it frees the right piece alone.
    const Case cases[] = {
        {{{"Tensile", 0}}, [](MPoint p) { return p; }, ""},
        {{}, tilted(2), "LR"},
        {{{"DebrisFlag", 0}}, tilted(2), ""},
        {{}, tilted(0.3), ""},
        {{{"EdgeDeltaFlag", 1}}, tilted(0.3), "R"},
        {{{"DebrisTensileOption", 1}}, tilted(2), "R"},
        {{}, stretched, ""},
        {{{"DebrisSnapOption", 1}}, stretched, "LR"},
        {{{"DebrisSnapOption", 2}}, tilted(2), ""},
        {{{"DebrisSnapOption", 2}, {"ReleaseOption", 2}}, tilted(2), "L"},
        {{{"ReleaseOption", 1}}, tilted(0), "LR"},
        {{{"ReleaseOption", 3}}, tilted(0), "L"},
        {{{"StickyOption", 1}, {"ReleaseOption", 1}}, tilted(2), ""},
        {{{"StickyOption", 2}}, tilted(2), "R"},
        {{{"StickyOption", 3}}, tilted(2), "R"},
    };
    const std::string image = brightOnTheLeft();
    for (const Case& expected : cases) {
        // The index of the case. The subtraction works because the loop binds by reference; a copy
        // would lie outside the array.
        SCOPED_TRACE(&expected - cases);
        // Building anew drops the settings and layers of the case before.
        buildOn(square());
        addLayer("pressure");
        for (const std::string region : {"Sticky", "Release"}) {
            setText(region + "File", image);
            connectMap(region + "Map", image);
        }
        setSlab(expected.settings);
        restart();
        // Even the rule that releases everything must wait for the first step after a rewind.
        EXPECT_EQ(released(), "");
        warp("deform", expected.deformation);
        warp("pressure", tilted(0.5));
        step();
        EXPECT_EQ(released(), expected.released);
    }
}

TEST_F(SlabDebris, AnimatedMapsFreeAndReleasePiecesLater)
{
    const std::string black = writeImage(1, 1, [](int, int) { return 0; });
    // connectMap() returns the name of the texture node, through which its image is exchanged
    // later on.
    const std::string sticky = connectMap("StickyMap", brightOnTheLeft());
    const std::string release = connectMap("ReleaseMap", black);
    // A limit of 100 keeps the movement from releasing anything, so the maps alone decide.
    setSlab({{"StickyOption", 4}, {"ReleaseOption", 4}, {"Tensile", 100}});
    restart();
    lift("deform", 5);
    step();
    mel("setAttr " + release + ".fileTextureName -type \"string\" \"" + writeImage(1, 1, [](int, int) { return 255; }) +
        "\"");
    step();
    EXPECT_EQ(released(), "R");

    // Measured while it was held, the piece leaves at the speed of the last frame alone.
    mel("setAttr " + sticky + ".fileTextureName -type \"string\" \"" + black + "\"");
    lift("deform", 6);
    step();
    ASSERT_EQ(released(), "L");
    // From 5 to 6 within one frame makes 1 unit per frame, not the 6 units since the start.
    EXPECT_TRUE(isNear(debris().startVelocity[0], {0, 0, fps}));
}

TEST_F(SlabDebris, APieceLeavesAtItsLayersSpeedWithItsPlaceEndsBoxAndMaterial)
{
    setText("RigidFile", brightOnTheLeft());
    setSlab({{"DebrisDamping", 0.5}, {"RigidOption", 3}, {"RBDensity", 3}, {"RBStandinOption", 2}, {"TexUOffset", 2}});
    restart();
    // This height is below the limit. It gives the slab a last position from which the next speed
    // is measured.
    lift("deform", 0.5);
    step();
    lift("deform", 4.5);
    step(2);

    const DebrisData& out = debris();
    ASSERT_EQ(released(), "LR");
    // The 4 units from 0.5 to 4.5 are spread over the two frames of the step, and damping halves
    // them: 0.5 * 2 = 1 unit per frame.
    EXPECT_TRUE(isNear(out.startVelocity[0], {0, 0, 0.5 * (4.0 / 2) * fps}));
    EXPECT_TRUE(isNear(out.startPosition[0], {3, 6, 4}));
    // One unit below the start position, which is the distance the damped piece covers in one
    // frame.
    EXPECT_TRUE(isNear(out.pivot[0], {3, 6, 3}));
    // The two particles of a piece sit at opposite corners, one on the upper and one on the lower
    // side. The spring axis leads from the first to the second.
    EXPECT_TRUE(isNear(out.particlePositions[0], {0, 0, 4.5}));
    EXPECT_TRUE(isNear(out.particlePositions[1], {6, 12, 3.5}));
    EXPECT_TRUE(isNear(out.springAxis[0], {6, 12, -1}));
    EXPECT_TRUE(isNear(out.endPoints[1], {3, 6, 0}));
    EXPECT_TRUE(isNear(out.rotationRate[0], {0, 0, 0}));
    EXPECT_TRUE(isNear(MVector(out.pieceMeshes[0]->points[0]), {-3, -6, 0.5}));
    EXPECT_TRUE(isNear(MVector(out.pieceMeshes[0]->restPoints[0]), {0, 0, 0}));
    // Half extents multiply to an eighth of the volume, so 8 times their product is 6 * 12 * 1,
    // whichever way the box is turned.
    EXPECT_NEAR(8 * out.boxHalfExtents[0].x * out.boxHalfExtents[0].y * out.boxHalfExtents[0].z, 72, 0.1);
    EXPECT_FLOAT_EQ(out.pieceMeshes[0]->uValues[1], 2.5);
    EXPECT_TRUE(out.mayBecomeRigid(0));
    EXPECT_FALSE(out.mayBecomeRigid(1));
    EXPECT_EQ(out.rigid.density, 3);
    EXPECT_EQ(out.rigid.producerId, get("slab.RBID"));
    EXPECT_EQ(out.standInOptions[0], PieceStandIn::Box);
    EXPECT_EQ(out.debrisTypes[0], DebrisType::Primary);
}

TEST_F(SlabDebris, TrajectoryOptionsAimAlongALayersMovementOrNormal)
{
    // The move (3, 0, 4) is 5 long. Its direction is (0.6, 0, 0.8), while the normal stays (0, 0,
    // 1). Without a pressure layer, options 2 and 3 give the same as 0 and 1.
    const std::pair<double, MVector> withoutPressure[] = {
        {0, {0.6, 0, 0.8}}, {1, {0, 0, 1}}, {2, {0.6, 0, 0.8}}, {3, {0, 0, 1}}};
    const std::pair<double, MVector> withPressure[] = {{2, MVector(0, -1, 1).normal()}, {3, {0, -1, 0}}};
    const auto check = [&](double option, const MVector& direction) {
        setSlab({{"DebrisTrajectoryOption", option}});
        lift("deform", 0);
        restart();
        warp("deform", [](MPoint p) { return p + MVector(3, 0, 4); });
        step();
        // In a lambda this leaves the lambda alone, so the other options are still checked.
        ASSERT_EQ(debris().count, 2);
        // The option changes the direction only: the speed remains the 5 units of the deform
        // layer.
        EXPECT_TRUE(isNear(debris().startVelocity[0], direction * 5 * fps)) << option;
    };
    setSlab({{"DebrisTensileOption", 1}});
    for (const auto& [option, direction] : withoutPressure)
        check(option, direction);

    setSlab({{"DebrisTensileOption", 0}});
    addLayer("pressure");
    // The layer is stood upright. The centre (3, 6, 0) goes to (3, 0, 6), a move along (0, -1, 1),
    // and the normal becomes (0, -1, 0).
    warp("pressure", [](MPoint p) { return MPoint(p.x, 0, p.y); });
    for (const auto& [option, direction] : withPressure)
        check(option, direction);
}

TEST_F(SlabDebris, TheEndThatDeformedMoreIsFasterAndSpinsThePiece)
{
    setSlab({{"DebrisInheritedRot", 0.5}});
    restart();
    warp("deform", tilted(0.5));
    step();
    // The right piece's ends have risen by 1 and 2.
    const DebrisData& out = debris();
    // The mean rise of both ends gives 36 per second. The further end gets a sixth more, 42: the
    // inherited share 0.5 times a third, which is the ends' difference over their sum, (2 - 1) /
    // (1 + 2).
    const double speed = 1.5 * fps;
    EXPECT_TRUE(isNear(out.particleVelocities[0], {0, 0, speed}));
    EXPECT_TRUE(isNear(out.particleVelocities[1], {0, 0, speed * (1 + 0.5 / 3)}));
    const MQuaternion turn = MEulerRotation(out.rotationRate[0]).asQuaternion();
    // The rotation rate must turn the axis to where it points once the second particle is 6 units
    // ahead.
    EXPECT_TRUE(
        isNear(out.springAxis[0].normal().rotateBy(turn), (out.springAxis[0] + MVector(0, 0, speed / 6)).normal()));
}

TEST_F(SlabDebris, DebrisInheritsTheSlabsTravelAndIsPlacedByItsMatrices)
{
    mel("createNode transform -name damage; move 0 0 10 damage; connectAttr damage.worldMatrix[0] slab.DamageMatrix");
    mel("scale 2 2 2 source; move 100 0 0 deform");
    setSlab({{"DebrisInheritedMot", 0.5}, {"ReleaseOption", 1}});
    restart();
    mel("move 102 0 0 deform");
    step();
    // The slab travels 2 units along x in this frame. Half of that, 1, is added to the unit
    // normal, giving the diagonal (1, 0, 1), and the speed stays 2 per frame.
    EXPECT_TRUE(isNear(debris().startVelocity[0], MVector(1, 0, 1).normal() * fps * 2));
    // The deform transform contributes 102 to x and the damage matrix 10 to z; the piece's own
    // centre is (3, 6, -0.5). Rest points get the damage matrix without the travel.
    EXPECT_TRUE(isNear(debris().startPosition[0], {105, 6, 9.5}));
    EXPECT_TRUE(isNear(MVector(debris().pieceMeshes[0]->restPoints[0]), {0, 0, 10}));
}

TEST_F(SlabDebris, EveryPieceTakesItsSevenDrawsInOrder)
{
    setSlab({{"DebrisRandTraj", 0.4}, {"DebrisRandVel", 0.6}, {"DebrisRandRot", 2}});
    restart();
    lift("deform", 2);
    step();

    const std::vector<double> d = draws(14);
    // The left piece uses up draws 0 to 6, so the right one starts at 7: three for the direction,
    // one for the speed, three for the spin. Each range is centred, as in 1 + 0.2 - 0.4 * d for z.
    const MVector direction = MVector(0.2 - 0.4 * d[7], 0.2 - 0.4 * d[8], 1.2 - 0.4 * d[9]).normal();
    const MVector velocity = direction * 2 * (1.3 - 0.6 * d[10]) * fps;
    const MVector spin(1 - 2 * d[11], 1 - 2 * d[12], 1 - 2 * d[13]);
    EXPECT_TRUE(isNear(debris().startVelocity[1], velocity));
    // Entry 2 is the right piece's first particle, and (3, 6, -0.5) leads from it to the centre,
    // so the cross product is the speed of a spinning body there. The parentheses matter, as ^
    // binds more weakly than +.
    EXPECT_TRUE(isNear(debris().particleVelocities[2], velocity + (MVector(3, 6, -0.5) ^ spin)));
}

TEST_F(SlabDebris, ATakeDependsOnTheSeedAndNotOnTheRunBefore)
{
    // With a negative limit the pieces leave at the restart already, so a take can be read before
    // any step.
    setSlab({{"DebrisRandRot", 1}, {"SecDebrisRandTraj", 1}, {"SecDebrisSnapAmt", 2}, {"Tensile", -1}});
    const auto take = [&] {
        mel("move 0 0 0 deform");
        restart();
        std::vector<double> numbers;
        for (unsigned i = 0; i < debris().particleVelocities.length(); ++i)
            numbers.push_back(debris().particleVelocities[i].x);
        // Further frames use up draws and leave the layer elsewhere. A rewind has to undo both for
        // the next take to match.
        mel("move 5 0 0 deform");
        step(7);
        return numbers;
    };
    const std::vector<double> first = take();
    EXPECT_EQ(first.size(), 2u * 2 * 3);
    EXPECT_EQ(take(), first);
    setSlab({{"Seed", 8}});
    EXPECT_NE(take(), first);
}

TEST_F(SlabDebris, TheSecondaryLayerShedsDebrisInEveryFrameBeyondItsTensile)
{
    setSlab({{"SecondaryFlag", 1}, {"SecDebrisAmount", 1.9}, {"SecDebrisTensile", 2}, {"SecDebrisDamping", 0.5}});
    mel("setAttr slab.SecDebrisDirection 1 0 0");
    addLayer("secondary");
    restart();
    lift("secondary", 1.5);
    step();
    EXPECT_EQ(debris().count, 0);

    lift("secondary", 2.5);
    // In the first frame the layer has risen by 1, in the second it stands still but is still
    // beyond the limit, so new debris appears with the fixed direction alone.
    for (const double gain : {1, 0}) {
        step();
        ASSERT_EQ(debris().count, 2 * 4);
        EXPECT_TRUE(isNear(debris().startVelocity[7], MVector(1, 0, gain) * 0.5 * fps));
        EXPECT_EQ(debris().debrisTypes[7], DebrisType::Secondary);
        EXPECT_FALSE(debris().mayBecomeRigid(7));
        EXPECT_TRUE(solidOf(debris(), 7).isClosed());
        EXPECT_EQ(visibleFaces(FaceKind::Upper), 2);
    }
}

TEST_F(SlabDebris, SnapDebrisTakesItsShapeAndPlaceFromTheDrawsAfterItsPiece)
{
    setSlab({{"SecDebrisSnapAmt", 2}, {"SecDebrisRigidBodyFlag", 1}});
    for (const bool alongNormal : {false, true}) {
        setSlab({{"SecDebrisNormPosFlag", alongNormal}});
        lift("deform", 0);
        restart();
        lift("deform", 2);
        step();
        ASSERT_EQ(debris().count, 2 * 3);

        const std::vector<double> all = draws(100);
        // The left piece takes 7 draws, then its first snapped debris takes 28, or 24 along the
        // normal, where the four place draws 17 to 20 fall away. Entry 2 is the second debris,
        // which starts after these.
        const double* d = &all[7 + (alongNormal ? 24 : 28)];
        const MVector shaped = MVector(d[1] * 0.4, 0.4, -d[0]) * (0.02 + 0.08 * d[12]);
        const MVector first = shaped * MEulerRotation(d[13], d[14], d[15]).asMatrix();
        const MVector corners[] = {{0, 0, 2}, {6, 0, 2}, {6, 12, 2}, {0, 12, 2}};
        const MVector offset = alongNormal ? MVector(0, 0, 0.5) : MVector(d[17], d[18], d[19] - 2 * d[20]) * 0.5;
        EXPECT_TRUE(isNear(MVector(debris().pieceMeshes[2]->points[0]), first));
        // The corner is picked by scaling a draw to 0..3: 0.6 gives 2.4 and so corner 2.
        EXPECT_TRUE(isNear(MVector(debris().pieceMeshes[2]->restPoints[0]),
                           first + corners[static_cast<int>(4 * d[16])] + offset));
        EXPECT_TRUE(isNear(debris().startVelocity[2], {0, 0, fps}));
        EXPECT_TRUE(debris().mayBecomeRigid(2));
    }
}

} // namespace
