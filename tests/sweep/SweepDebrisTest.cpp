/*
 * Breaks pieces off a cut beam and checks the debris record that comes out: which pieces go, their
 * place, velocity, spin, box, mesh and rigid settings. The usual course is to evaluate frame 1 at
 * rest, change a layer, and read the record of a later frame, because velocities come from the
 * change between evaluated frames. Going back to frame 1 rewinds the node, which lets one test
 * play several cases on the same scene. Where values are random, the test draws from the same seed
 * in the order the node does, so a draw must keep its place even if its value is not used.
 */
#include "SweepTest.h"

#include <maya/MEulerRotation.h>
#include <maya/MQuaternion.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using testing::IsEmpty;

namespace {

constexpr double degree = std::numbers::pi / 180;

/// Three pieces of two sections, which `releasedOf` calls 1, 5 and 9. They meet at z = 1.5 and 3.5.
class SweepDebris : public SweepTest {
protected:
    SweepDebris()
    {
        cutAfter("1 3");
        // Flat cuts and no random spin give exact expected values; tests that need either one
        // switch it back on.
        configure({{"CrackDepth", 0}, {"DebrisRandRot", 0}});
    }

    /// Starts at rest, then lifts the deform layer within one frame.
    DebrisData blow(const std::vector<double>& heights)
    {
        // Frame 1 must see the layer flat, or a second call would start from the shape the first
        // one left behind.
        liftAll("deform", 0);
        frame(1);
        lift("deform", heights);
        return frame(2);
    }

    int visibleCutCapFaces()
    {
        int count = 0;
        // Both conditions matter: the caps that leave along with a released piece are no longer
        // kept, and must not count.
        for (unsigned face = 0; face < bake().meshFaceKinds.length(); ++face)
            count += bake().faceKind(face) == FaceKind::InnerSide && bake().isFaceKept(face);
        return count;
    }
};

TEST_F(SweepDebris, OptionsDecideWhatBreaksOff)
{
    const struct {
        std::map<std::string, double> attributes;
        std::vector<double> heights;
        std::vector<int> released;
    } cases[] = {
        {{}, {1, 1, 1, 1, 1, 1}, {}},
        {{}, {0, 0, 0, 1.1, 0, 0}, {5}},
        {{}, {2, 0, 0, 0, 0, -2}, {1, 9}},
        {{{"StickyBaseFlag", 1}}, {2, 0, 0, 0, 0, 2}, {9}},
        {{{"DebrisFlag", 0}}, {2, 2, 2, 2, 2, 2}, {}},
        {{{"SweepFlag", 0}}, {2, 2, 2, 2, 2, 2}, {}},
        {{{"BendFlag", 1}}, {0, 0, 2, 0, 0, 0}, {5, 9}},
        {{{"BendFlag", 1}, {"StickyBaseFlag", 1}}, {0, 2, 0, 0, 0, 0}, {}},
        {{{"DebrisTensileOption", 1}}, {2, 2, 2, 2, 0, 0}, {9}},
    };
    for (const auto& [attributes, heights, released] : cases) {
        // Puts back what an earlier case changed. DebrisTensileOption is not among these, so the
        // case that sets it has to stay last.
        configure({{"StickyBaseFlag", 0}, {"DebrisFlag", 1}, {"SweepFlag", 1}, {"BendFlag", 0}, {"BendMagnitude", 0}});
        configure(attributes);
        liftAll("pressure", 0);
        liftAll("deform", 0);
        frame(1);
        lift("pressure", {0, 0, 0, 0, 2, 0});
        lift("deform", heights);
        const DebrisData debris = frame(2);

        // With bending, the place on the surface is found from the pivot; it stays within the piece's sections.
        std::vector<int> pieces = releasedOf(debris);
        // Integer division takes 0 to 3 onto 1, 4 to 7 onto 5 and 8 to 11 onto 9; a bent last
        // piece found at 8 becomes 8 / 4 * 4 + 1 = 9.
        for (int& piece : pieces)
            piece = piece / 4 * 4 + 1;
        EXPECT_EQ(pieces, released) << testing::PrintToString(attributes);
        EXPECT_EQ(bake().meshValid, !attributes.contains("SweepFlag"));
        // The layers are still lifted, but a piece that has gone is not reported again.
        EXPECT_EQ(frame(3).count, 0);
    }
}

TEST_F(SweepDebris, DelayHoldsPiecesUntilAMultipleOfIt)
{
    configure({{"DebrisDelayFlag", 1}});
    EXPECT_EQ(blow({2, 0, 0, 0, 0, 0}).count, 0);
    EXPECT_EQ(frame(4.9).count, 0);
    // The piece broke at frame 2 and has waited since. The frame that ends the delay need not be
    // evaluated itself; passing it between 4.9 and 5.5 is enough.
    EXPECT_EQ(frame(5.5).count, 1);
}

TEST_F(SweepDebris, ReleasedPieceLeavesAHoleOfItsOwnShape)
{
    configure({{"CrackDepth", 1}, {"CracksPerLength", 2}, {"DebrisFlag", 0}});
    // With DebrisFlag off the lifted beam stays whole, which gives a mesh in the same pose to
    // compare the released piece with.
    blow({0, 0, 1.5, 1.25, 0, 0});
    const PlainMesh whole = mesh();
    EXPECT_EQ(visibleCutCapFaces(), 0);

    configure({{"DebrisFlag", 1}});
    const DebrisData debris = frame(3);
    ASSERT_THAT(releasedOf(debris), ElementsAre(5));
    const PlainMesh piece = meshOf(debris, 0);
    // Just the two rings of four corners disappear. The crack vertices and cap centres stay, since
    // the neighbouring pieces still use them.
    EXPECT_EQ(mesh().points.size(), whole.points.size() - 8);
    // Each crack has 4 corners and 2 vertices on each of 4 edges, so its cap is a fan of 12
    // triangles, and one cap at either side of the hole comes into view.
    EXPECT_EQ(visibleCutCapFaces(), 2 * 12);

    // Its faces are the 36 after the first piece's 24, with the very same corners and UVs.
    ASSERT_EQ(piece.faces.size(), 36u);
    EXPECT_EQ(bake().meshFaceInts[23], 23);
    // The numbering skips the 36 released faces: 24 + 36 = 60.
    EXPECT_EQ(bake().meshFaceInts[24], 60);
    for (size_t face = 0; face < piece.faces.size(); ++face) {
        EXPECT_EQ(piece.uvs[face], whole.uvs[24 + face]);
        for (size_t corner = 0; corner < piece.faces[face].size(); ++corner)
            EXPECT_TRUE(isNear(piece.points[piece.faces[face][corner]] + debris.startPosition[0],
                               whole.points[whole.faces[24 + face][corner]]));
    }
    const PieceMesh& mesh = *debris.pieceMeshes[0];
    // The 12 vertices of the lower crack come first, so index 12 is the first corner of ring 2.
    // Rest points leave out the lift of 1.5.
    EXPECT_TRUE(isNear(mesh.restPoints[12], {0.5, 0.5, 2}));
    EXPECT_EQ(mesh.polygonTags[0], 0);
    EXPECT_EQ(mesh.polygonTags[35], 2);
}

TEST_F(SweepDebris, RecordCarriesPlaceBoxAndRigidSettings)
{
    // Turning by 90 degrees about y lays the beam along x, so the middle of the centre piece, z =
    // 2.5, lands at x = 10 + 2.5. The damage matrix then adds 3 to the height.
    mel("move 10 0 0 deformLayer; rotate 0 90 0 deformLayer; createNode transform -n damage; move 0 3 0 damage;"
        "connectAttr damage.matrix sweep.DamageMatrix");
    configure({{"RBDensity", 3}, {"RBBounciness", 0.25}, {"RBDynamicFriction", 0.125}, {"RBStaticFriction", 0.75}});
    configure({{"RBLinearDamping", 1}, {"RBAngularDamping", 2}, {"RBSolverDelay", 4}, {"RBStandinOption", 2}});
    const DebrisData debris = blow({2, 2, 2, 2, 2, 2});

    ASSERT_EQ(debris.count, 3);
    EXPECT_TRUE(isNear(debris.startPosition[1], {12.5, 5, 0}));
    // The pivot is where the piece was before the lift of 2, but with the damage matrix already
    // applied.
    EXPECT_TRUE(isNear(debris.pivot[1], {12.5, 3, 0}));
    EXPECT_TRUE(isNear(debris.springAxis[1], {2, 0, 0}));
    EXPECT_TRUE(isNear(debris.particlePositions[2], {11.5, 5, 0}));
    EXPECT_TRUE(isNear(debris.particlePositions[3], {13.5, 5, 0}));
    // The source matrix holds the layer's transform without the damage offset: height stays 0.
    EXPECT_TRUE(isNear(MPoint(0, 0, 1) * debris.sourceMatrix, {11, 0, 0}));
    EXPECT_EQ(debris.particleModes[1], ParticleMode::Pair);
    EXPECT_TRUE(debris.mayBecomeRigid(1));
    EXPECT_EQ(debris.standInOptions[1], PieceStandIn::Box);
    // The settings differ from one another, so two swapped fields would show up here.
    EXPECT_EQ(debris.rigid, (DebrisRigidSettings{integer("getAttr sweep.RBID"), 4, 3, 0.25f, 0.125f, 0.75f, 1, 2}));

    const MFloatVector box = debris.boxHalfExtents[1];
    // Half extents multiply to an eighth of the volume; the piece measures 1 by 1 by 2.
    EXPECT_NEAR(8 * box.x * box.y * box.z, 2.0, 0.2);
}

TEST_F(SweepDebris, PieceFliesWithTheLayerAndItsThirteenDraws)
{
    configure({{"DebrisDamping", 0.5}, {"DebrisInheritedRot", 0.25}, {"DebrisInheritedMot", 0.5}});
    configure({{"DebrisRandRot", 3}, {"DebrisRandTraj", 0.4}, {"DebrisRandVel", 0.6}});
    frame(1);
    mel("move 4 0 0 deformLayer");
    lift("deform", {0, 0, 2, 3, 0, 0});
    const DebrisData debris = frame(3); // a step of two frames

    // Damping of 0.5 times 24 frames a second, divided by the two frames of the step, gives 6.
    const double perSecond = 0.5 * 24 / 2;
    // Half of the layer's move of 4 is inherited, and 2.5 is the mean lift of sections 2 and 3.
    const MVector centre = MVector(2, 2.5, 0) * perSecond;
    // An end takes a quarter of its velocity from its own section and the rest from the centre,
    // following DebrisInheritedRot.
    const MVector bottom = centre * 0.75 + MVector(2, 2, 0) * perSecond * 0.25;
    const MVector top = centre * 0.75 + MVector(2, 3, 0) * perSecond * 0.25;

    // Vectors take three draws and the speed takes one, 3 + 1 + 3 + 3 + 3 = 13, and the order of
    // these statements is part of the expectation.
    Draws draws(seed);
    const MVector spin = draws.centred(3) * degree;
    // The range is not centred on 1: it runs from 1.3 at a draw of 0 down to 0.94 near a draw of
    // 1.
    const double speed = 1 + 0.3 - draws.next() * 0.36;
    const MVector centreJitter = draws.centred(0.4);
    const MVector endJitter = draws.centred(0.4);
    const MVector tumble = draws.centred(3);
    // Jitter turns the direction but keeps the length, so the speed factor alone changes how fast
    // the piece is.
    const auto jittered = [&](const MVector& velocity, const MVector& jitter) {
        return (velocity.normal() + jitter).normal() * velocity.length() * speed;
    };

    ASSERT_EQ(debris.count, 1);
    const MVector halfAxis = debris.springAxis[0] / 2;
    EXPECT_TRUE(isNear(debris.rotationStep[0], spin));
    EXPECT_TRUE(isNear(debris.rotationRate[0], spin));
    EXPECT_TRUE(isNear(debris.startVelocity[0], jittered(centre, centreJitter)));
    // The tumble enters the two ends with opposite signs, so it turns the piece without moving its
    // middle.
    EXPECT_TRUE(isNear(debris.particleVelocities[0], jittered(bottom, endJitter) + (halfAxis ^ tumble)));
    EXPECT_TRUE(isNear(debris.particleVelocities[1], jittered(top, endJitter) - (halfAxis ^ tumble)));
}

TEST_F(SweepDebris, TrajectoryOptionPicksTheDirection)
{
    const auto direction = [this](int option) {
        configure({{"DebrisTrajectoryOption", option}});
        return blow({-2, -2, -2, -2, -2, -2}).startVelocity[0].normal();
    };
    // The pressure layer climbs one unit per section, so its normal leans back to (0, 1, -1),
    // which is what option 3 follows.
    lift("pressure", {0, 1, 2, 3, 4, 5});
    mel("move -r 0.5 0 0 pressureLayerShape.cv[0:5][0:1]");
    EXPECT_TRUE(isNear(direction(0), {0, -1, 0}));
    EXPECT_TRUE(isNear(direction(1), {0, 1, 0}));
    EXPECT_TRUE(isNear(direction(2), MVector(1, 1, 0).normal()));
    EXPECT_TRUE(isNear(direction(3), MVector(0, 1, -1).normal()));

    // Without a pressure layer, the deform layer stands in for it.
    mel("disconnectAttr pressureLayerShape.worldSpace[0] sweep.TargetCG[1]");
    configure({{"DebrisTensileOption", 1}});
    EXPECT_TRUE(isNear(direction(2), {0, -1, 0}));
    EXPECT_TRUE(isNear(direction(3), {0, 1, 0}));
}

TEST_F(SweepDebris, BentPieceFliesTheWayItWasBentTurnedOnceByItsLayer)
{
    configure({{"BendFlag", 1}, {"BendMagnitude", 0.25}});
    mel("rotate 0 0 90 deformLayer");
    const DebrisData debris = blow({0, 0, 0, 2, 0, 0});
    ASSERT_EQ(debris.count, 2);

    // Only the joint at section 3 has turned, so the last piece swings about it, its ends on chords of 1 and 2.
    const double angle = std::atan(2.0) * 0.5;
    // The bend of a joint is atan(lift) * lift * magnitude, here atan(2) * 2 * 0.25. The layer's
    // turn about z carries the upward swing over to -x.
    const MVector chord(-std::sin(angle), 0, std::cos(angle) - 1);
    EXPECT_TRUE(isNear(debris.particleVelocities[2], chord * 24));
    EXPECT_TRUE(isNear(debris.particleVelocities[3], chord * 48));
    EXPECT_NEAR(debris.pieceU[1], 4.25, 1e-6);
    // The pivot at 4.25 lies 1.25 beyond the joint at 3, so it moves by 1.25 chords.
    EXPECT_TRUE(isNear(debris.startVelocity[1], chord * 1.25 * 24));
}

TEST_F(SweepDebris, TurningLayerSwingsBentPiecesAndAllTheirSecondaryDebris)
{
    configure({{"DebrisInheritedMot", 0.5}, {"SecDebrisInheritedMot", 0}, {"SecDebrisSnapAmt", 1}});
    const MEulerRotation turn(0, 10 * degree, 0);
    const auto swing = [&](const MVector& worldPivot) {
        const MVector arm = worldPivot.rotateBy(turn.asQuaternion().inverse());
        return (arm - arm.rotateBy(turn)).rotateBy(turn) * 24;
    };
    for (const int bends : {0, 1}) {
        mel("rotate 0 0 0 deformLayer");
        configure({{"BendFlag", bends}, {"Tensile", 1}});
        frame(1);
        mel("rotate 0 10 0 deformLayer");
        // A limit below zero is passed even without any lift, so all three pieces break while just
        // the layer's turn moves them.
        configure({{"Tensile", -1}});
        const DebrisData debris = frame(2);
        ASSERT_EQ(debris.count, 6);
        EXPECT_TRUE(isNear(debris.startVelocity[2], swing(debris.startPosition[2]) * 0.5 * bends));
        // The first secondary entry follows the three pieces. It takes the full swing with and
        // without bending, although its own inherited motion is 0.
        EXPECT_TRUE(isNear(debris.startVelocity[3], swing(debris.startPosition[3])));
    }
}

TEST_F(SweepDebris, PieceReleasedAtTheStartHasNoSpeed)
{
    // The middle piece is one section, whose pivot lies on its rail point.
    cutAfter("1 2");
    configure({{"DebrisTensileOption", 1}, {"DebrisTrajectoryOption", 1}});
    liftAll("pressure", 2);
    // Bending comes first and last, so that the unbent round also runs on what a bent one left,
    // and the other way about.
    for (const int bends : {1, 0, 1}) {
        configure({{"BendFlag", bends}});
        mel("move -r 1 2 3 deformLayer; rotate -r 10 0 0 deformLayer");
        const DebrisData debris = frame(1);
        ASSERT_EQ(debris.count, 3);
        EXPECT_THAT(valuesOf(debris.startVelocity), testing::Each(MVector::zero));
        EXPECT_EQ(debris.pieceU[1], 2.0f);
        // Moves time on, so that the next round goes back to frame 1 instead of staying on it.
        frame(2);
    }
}

TEST_F(SweepDebris, SecondaryLayerShakesDebrisFromAttachedPieces)
{
    configure({{"SecondaryFlag", 1}, {"SecDebrisAmt", 1}, {"SecDebrisTensile", 1.5}, {"SecDebrisSnapAmt", 4}});
    frame(1);
    lift("secondary", {1.5, 1.5, 2.9, 2.9, 0, 0});
    EXPECT_EQ(frame(2).count, 2);
    EXPECT_THAT(releasedOf(frame(3)), IsEmpty());

    lift("deform", {0, 0, 2, 0, 0, 0});
    // One piece, the four bits of its snap, and two from the shaking layer.
    EXPECT_EQ(frame(4).count, 1 + 4 + 2);
    EXPECT_EQ(frame(5).count, 0);

    mel("disconnectAttr secondaryLayerShape.worldSpace[0] sweep.TargetCG[2]");
    liftAll("deform", 0);
    // The deform layer is flat again, so without the secondary layer there is no source of debris
    // left.
    EXPECT_EQ(frame(1).count, 0);
}

TEST_F(SweepDebris, SecondaryDebrisFollowsItsDraws)
{
    configure({{"SecondaryFlag", 1}, {"SecDebrisAmt", 4}, {"SecDebrisRandVel", 0.5}, {"SecDebrisRandTraj", 0.3}});
    configure({{"RigidSecDebrisFlag", 1}, {"SecDebrisDamping", 0.5}});
    mel("setAttr sweep.SecDebrisDirection 3 0 0; move 20 0 0 deformLayer");
    frame(1);
    lift("secondary", {0, 0, 1, 1, 0, 0});
    // Stays below the breaking limit, so the pieces hold, yet gives the secondary debris an upward
    // velocity.
    liftAll("deform", 0.5);
    const DebrisData debris = frame(2);
    ASSERT_EQ(debris.count, 4);

    Draws draws(seed);
    for (int entry = 0; entry < debris.count; ++entry) {
        std::vector<MVector> corners;
        for (int corner = 0; corner < 6; ++corner) {
            // Three corners lie below the middle and three above, which makes each bit a rough
            // wedge.
            const double z = draws.next() * (corner < 3 ? -1 : 1);
            const double x = draws.next() * (corner % 3 == 2 ? -0.4 : 0.4);
            corners.emplace_back(x, std::array{0.4, -0.4, 0.0}[corner % 3], z);
        }
        // The piece's first corners: two on the crack below it, then one on its first ring.
        const MVector uv = std::array{MVector(0.3, 0), MVector(0.3, 0.25), MVector(0.4, 0.25)}[int(draws.next() * 3)];
        const double scale = 0.02 + draws.next() * 0.08;
        // Braces fix the evaluation order from left to right; with parentheses the three draws
        // could be swapped.
        const MEulerRotation orientation{draws.next(), draws.next(), draws.next()};
        // The result is dropped, but the draws must be used up to keep the later ones in step.
        draws.centred(0);
        const bool above = draws.next() <= 0.5;
        // With t between 0.5 and 0.75 the bit starts within a quarter section of a cut: z from 1.5
        // to 1.75, or from 3.25 to 3.5.
        const double t = draws.next() * 0.25 + 0.5;
        const MVector spin = draws.centred(2) * degree;
        const double speed = 1 + draws.centred(0.5).x;
        const MVector jitter = draws.centred(0.3);
        draws.centred(0);
        draws.centred(0);

        const PlainMesh made = meshOf(debris, entry);
        for (int corner = 0; corner < 6; ++corner) {
            const MVector offset = (corners[corner] * scale).rotateBy(orientation);
            EXPECT_TRUE(isNear(made.points[corner] + debris.startPosition[entry],
                               offset + MVector(20, 0.5, above ? 4 - t : 1 + t)));
            EXPECT_TRUE(isNear(debris.pieceMeshes[entry]->restPoints[corner], offset + MVector(0, 0, 2 + t)));
        }
        EXPECT_TRUE(made.isWatertight());
        EXPECT_TRUE(isNear(made.uvs[0][0], uv));
        EXPECT_TRUE(isNear(made.uvs[2][2], uv + MVector(0.03, 0.01)));

        // The set direction adds 3 along x; the lift of 0.5, damped by 0.5, gives 6 a second. The
        // layer's move of 20 came before frame 1 and adds nothing.
        const MVector velocity(3, 0.5 * 0.5 * 24, 0);
        const MVector flight = (velocity.normal() + jitter).normal() * velocity.length() * speed;
        EXPECT_TRUE(isNear(debris.startVelocity[entry], flight));
        EXPECT_TRUE(isNear(debris.pivot[entry], debris.startPosition[entry] - flight / 24));
        EXPECT_TRUE(isNear(debris.rotationStep[entry], spin));
        EXPECT_EQ(debris.debrisTypes[entry], DebrisType::Secondary);
        EXPECT_TRUE(debris.mayBecomeRigid(entry));
    }
}

} // namespace
