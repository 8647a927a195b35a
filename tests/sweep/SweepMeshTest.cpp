/*
 * Sweeps a profile along a rail and compares the resulting points, faces and texture coordinates
 * with values worked out by hand. Points run ring by ring from the base, with the vertices of a
 * crack and the centres of the caps placed between the rings of neighbouring pieces, so many
 * expected indices depend on where the beam was cut. A test sets the curves, cuts and options
 * first and then evaluates frame 1, where the cut is made. Later frames show what follows the
 * settings without a new cut.
 */
#include "SweepTest.h"

#include <cmath>
#include <numbers>

namespace {

using SweepMesh = SweepTest;

constexpr double degree = std::numbers::pi / 180;
const std::string openProfile = "-d 1 -p 1 0 0 -p 0 1 0 -p -1 0 0 -p -1 -1 0";

TEST_F(SweepMesh, StraightBeamIsTheProfileAtEverySection)
{
    configure({{"CapOption", 0}});
    frame(1);
    const PlainMesh beam = mesh();

    // Both cap centres are there even though caps of a single polygon do not use them.
    ASSERT_EQ(beam.points.size(), 6u * 4 + 2);
    for (int index = 0; index < 24; ++index)
        EXPECT_TRUE(isNear(beam.points[index], square[index % 4] + MVector(0, 0, index / 4))) << index;
    EXPECT_TRUE(isNear(beam.points[24], {0, 0, 0}));
    EXPECT_TRUE(isNear(beam.points[25], {0, 0, 5}));

    ASSERT_EQ(beam.faces.size(), 5u * 4 + 2);
    EXPECT_THAT(beam.faces[0], ElementsAre(0, 1, 5, 4));
    // The last face of a ring goes back to the first corner, so the seam has no vertices of its
    // own.
    EXPECT_THAT(beam.faces[3], ElementsAre(3, 0, 4, 7));
    // The bottom cap runs against the profile's order and the top cap with it, so both face
    // outwards.
    EXPECT_THAT(beam.faces[20], ElementsAre(3, 2, 1, 0));
    EXPECT_THAT(beam.faces[21], ElementsAre(20, 21, 22, 23));
    EXPECT_THAT(beam.uvs[21], ElementsAre(MVector(1, 1), MVector(0, 1), MVector(0, 0), MVector(1, 0)));

    EXPECT_TRUE(bake().meshValid);
    EXPECT_EQ(bake().sweepCountA, 4);
    EXPECT_EQ(bake().sweepCountB, 6);
    EXPECT_EQ(bake().meshFaceKinds[19], 0);
    EXPECT_EQ(bake().meshFaceKinds[20], 3);
    EXPECT_EQ(bake().meshVectors.length(), 26u);
}

TEST_F(SweepMesh, RingsStandAcrossTheRailHoweverItRuns)
{
    // With four corners to a ring, vertex 4 is the first corner of section 1. A curve's x runs
    // along the layer's z, its y along the layer's x, and its z is height. An angle offset of 1
    // stands the beam up: the rail from 1 to 4 starts at z = 1 and its second ring is 3 high.
    // Subdividing by 2 puts two sections between neighbouring CVs, while a cubic of one span gets
    // just its two ends.
    const struct {
        const char* name;
        const char* rail;
        std::map<std::string, double> attributes;
        int vertex;
        MVector expected;
    } cases[] = {
        {"backwards", "-d 1 -p 5 0 0 -p 0 0 0", {}, 0, {-0.5, 0.5, 5}},
        {"along x", "-d 1 -p 2 -3 0 -p 2 3 0", {}, 4, {3, 0.5, 1.5}},
        {"subdivided", "-d 1 -p 0 0 0 -p 3 0 0", {{"SubDividePath", 2}}, 8, {0.5, 0.5, 2}},
        {"raised", "-d 1 -p 0 0 2 -p 3 0 2", {{"NormalOffset", 1}}, 0, {0.5, 3.5, 0}},
        {"stood up", "-d 1 -p 1 0 0 -p 4 0 0", {{"AngleOffset", 1}}, 4, {0.5, 3, 0.5}},
        {"cubic", "-d 3 -p 0 0 0 -p 1 0 0 -p 2 0 0 -p 3 0 0", {}, 4, {0.5, 0.5, 3}},
        // At its seam, (1, 0), this diamond heads along +x.
        {"periodic",
         "-d 1 -per on -p 1 0 0 -p 2 1 0 -p 3 0 0 -p 2 -1 0 -p 1 0 0 -k 0 -k 1 -k 2 -k 3 -k 4",
         {},
         0,
         {0, 0.5, 0.5}},
    };
    for (const auto& [name, rail, attributes, vertex, expected] : cases) {
        configure({{"SubDividePath", 0}, {"NormalOffset", 0}, {"AngleOffset", 0}});
        configure(attributes);
        useCurve("InCurve", rail);
        frame(1);
        // A second frame also runs the step that follows the layers, which must not move a beam at
        // rest.
        frame(2);
        EXPECT_TRUE(isNear(mesh().points.at(vertex), expected)) << name;
        EXPECT_EQ(static_cast<int>(railPoints().size()), bake().sweepCountB) << name;
    }
    EXPECT_EQ(takeErrors(), "");
}

TEST_F(SweepMesh, CrackLinesComeFromTheSeedAndAreSharedByBothPieces)
{
    // Scaling the profile's transform scales the rings, but leaves each edge its one crack vertex.
    mel("scale 3 3 3 " +
        useCurve("InProfile", "-d 1 -p 0.5 0.5 0 -p -0.5 0.5 0 -p -0.5 -0.5 0 -p 0.5 -0.5 0 -p 0.5 0.5 0"));
    // Counted on the unscaled edges of length 1, 1.9 gives one vertex; on the scaled edges of 3 it
    // would give 5.
    configure({{"CracksPerLength", 1.9}, {"CrackDepth", 0.8}, {"EvenTexVFlag", 0}});
    cutAfter("0 3");
    frame(1);
    const PlainMesh beam = mesh();

    // Ring 0, a crack, two centres; rings 1 to 3, a crack, its centre; rings 4 and 5, the top centre.
    ASSERT_EQ(beam.points.size(), (4u + 8 + 2) + (12 + 8 + 1) + (8 + 1));
    // The second crack starts after the 14 points of the first piece and the 12 of rings 1 to 3,
    // at 26.
    for (const auto& [crack, firstVertex, sectionBelow] : {std::tuple(1, 4, 0), std::tuple(2, 26, 3)}) {
        // Each crack has a seed of its own, so its line does not depend on how many draws other
        // cracks take.
        Draws draws(seed + crack);
        for (int index = 0; index < 8; ++index) {
            // Even indices give a corner, odd ones the middle of an edge: index 1 averages corners
            // 0 and 1, and index 7 wraps round to corner 0. The factor 1.5 holds both the half and
            // the scale of 3.
            const MVector onProfile = (square[index / 2] + square[(index + 1) / 2 % 4]) * 1.5;
            // The vertex stays within 0.4 of the middle between two sections, so a crack cannot
            // reach a ring.
            const double z = sectionBelow + 0.5 + 0.8 * (draws.next() - 0.5);
            EXPECT_TRUE(isNear(beam.points[firstVertex + index], onProfile + MVector(0, 0, z))) << index;
        }
    }

    EXPECT_THAT(beam.faces[0], ElementsAre(0, 1, 6, 5, 4));
    EXPECT_THAT(beam.faces[3], ElementsAre(3, 0, 4, 11, 10));
    EXPECT_THAT(beam.faces[4], ElementsAre(1, 0, 12));
    EXPECT_THAT(beam.faces[8], ElementsAre(4, 5, 13));
    // The second piece uses the first one's crack vertices 4 to 6 again, so no gap can open
    // between them.
    EXPECT_THAT(beam.faces[16], ElementsAre(4, 5, 6, 15, 14));

    // The texture runs on across the crack, and closes at the seam.
    EXPECT_TRUE(isNear(beam.uvs[3][2], {beam.points[4].z / 5, 1}));
    // Vertex 11 is the last of the eight round the crack, 7 / 8 = 0.875; the seam corner beside it
    // reads 1 rather than 0.
    EXPECT_TRUE(isNear(beam.uvs[3][3], {beam.points[11].z / 5, 0.875}));
    EXPECT_TRUE(isNear(beam.uvs[8][2], {0.5, 0.5}));
}

TEST_F(SweepMesh, PiecesAreSolidAndFillTheBeamWithEveryStyle)
{
    // The last area is that of the diamond through the curve's four distinct CVs. The smooth curve
    // itself would enclose less.
    const struct {
        const char* curve;
        double area;
    } profiles[] = {
        {"-d 1 -p 0 0 0 -p 2 0 0 -p 0 1 0 -p 0 0 0", 1.0},
        {"-d 1 -p 0 0 0 -p 2 0 0 -p 2 0.5 0 -p 0.5 0.5 0 -p 0.5 2 0 -p 0 2 0 -p 0 0 0", 1.75},
        {"-d 3 -per on -p 1 0 0 -p 0 1 0 -p -1 0 0 -p 0 -1 0 -p 1 0 0 -p 0 1 0 -p -1 0 0 "
         "-k -2 -k -1 -k 0 -k 1 -k 2 -k 3 -k 4 -k 5 -k 6",
         2.0},
    };
    // A tensile limit below zero frees every piece on the first frame. One subdivision turns 6
    // sections into 11, which are shared out among the random cuts.
    configure({{"CutsOption", 0}, {"SubDividePath", 1}, {"CracksPerLength", 2}, {"CrackDepth", 1}, {"Tensile", -1}});
    for (const auto& [curve, area] : profiles) {
        useCurve("InProfile", curve);
        for (int style = 0; style < 6; ++style) {
            SCOPED_TRACE(std::string(curve) + ", style " + std::to_string(style));
            configure({{"CapOption", style % 3}, {"QuadFlag", style / 3}});
            const DebrisData debris = frame(1);

            ASSERT_EQ(debris.count, 5); // 2, 5, 1, 2 and 1 sections
            double volume = 0.0;
            for (int piece = 0; piece < debris.count; ++piece) {
                EXPECT_TRUE(meshOf(debris, piece).isWatertight());
                volume += meshOf(debris, piece).volume();
            }
            // Whatever a jagged crack takes from one piece it gives to the next, so the volumes
            // add up exactly: an area of 1.75 makes 8.75.
            EXPECT_NEAR(volume, area * 5, 1e-9);
            EXPECT_TRUE(mesh().points.empty());
        }
    }
}

TEST_F(SweepMesh, OptionsDecideTheFaces)
{
    // In two pieces, with one crack vertex on each edge of the square or of the three-edged open profile.
    const struct {
        bool open;
        std::map<std::string, double> attributes;
        std::map<size_t, int> facesBySize;
    } cases[] = {
        {false, {}, {{3, 4 + 8 + 8 + 4}, {4, 16}, {5, 8}}},
        {false, {{"CapOption", 0}}, {{4, 16 + 2}, {5, 8}, {8, 2}}},
        {false, {{"CapOption", 2}}, {{3, 2 + 6 + 6 + 2}, {4, 16}, {5, 8}}},
        {false, {{"CapOption", 3}}, {{4, 16}, {5, 8}}},
        {false, {{"CapInteriorFlag", 0}, {"CapTopFlag", 0}}, {{3, 4}, {4, 16}, {5, 8}}},
        {false, {{"CapBottomFlag", 0}}, {{3, 8 + 8 + 4}, {4, 16}, {5, 8}}},
        {false, {{"QuadFlag", 1}}, {{3, 4 * 8}, {4, 6 * 8}}},
        {true, {}, {{4, 12 + 2}, {5, 6}, {7, 2}}},
        {true, {{"QuadFlag", 1}, {"CapOption", 2}}, {{3, 4 * 5}, {4, 6 * 6}}},
    };
    cutAfter("2");
    for (const auto& [open, attributes, facesBySize] : cases) {
        // The square is not put back, so the open cases have to come last.
        if (open)
            useCurve("InProfile", openProfile);
        configure({{"CracksPerLength", 1}, {"CapOption", 1}, {"QuadFlag", 0}});
        configure({{"CapTopFlag", 1}, {"CapBottomFlag", 1}, {"CapInteriorFlag", 1}});
        configure(attributes);
        frame(1);

        std::map<size_t, int> counted;
        for (const Polygon& face : mesh().faces)
            ++counted[face.size()];
        EXPECT_EQ(counted, facesBySize) << testing::PrintToString(attributes);
    }
}

TEST_F(SweepMesh, RibbonHasNoCapsAndNoNaN)
{
    useCurve("InProfile", "-d 1 -p 1 0 0 -p -1 0 0");
    cutAfter("2");
    frame(1);
    // Four uncut gaps and two halves at the cut; a row of two points encloses nothing to cap.
    EXPECT_EQ(mesh().faces.size(), 6u);

    // Crack vertices give the cut a row to cap, which has no height to map.
    configure({{"CracksPerLength", 1}});
    EXPECT_EQ(mesh().faces.size(), 8u);
    EXPECT_TRUE(mesh().isFinite());
}

TEST_F(SweepMesh, TextureFollowsLengthOrStep)
{
    useCurve("InCurve", "-d 1 -p 0 0 0 -p 1 0 0 -p 4 0 0");
    useCurve("InProfile", "-d 1 -p 0 0 0 -p 3 0 0 -p 3 4 0");
    // At the second section and the open profile's last point, 7 of the 12 units round the closed triangle.
    const auto uv = [this] { return mesh().uvs[1][2]; };

    // The second section lies at 1 of 4 units along the rail, hence the 0.25.
    configure({{"TexUOffset", 0.5}, {"TexULength", 2}, {"TexVOffset", 0.25}, {"TexVLength", 3}});
    frame(1);
    EXPECT_TRUE(isNear(uv(), {0.5 + 2 * 0.25, 0.25 + 3 * 7 / 12.0}));
    EXPECT_NEAR(get("sweep.TexUStep"), 2 / 4.0, 1e-6);
    EXPECT_NEAR(get("sweep.TexVStep"), 3 / 12.0, 1e-6);

    configure({{"OvTexUStepFlag", 1}, {"OvTexVStepFlag", 1}, {"TexUStep", 2}, {"TexVStep", 0.5}});
    // A step counts per unit of distance: one unit along the rail times 2, and 7 units round the
    // profile times 0.5.
    EXPECT_TRUE(isNear(uv(), {0.5 + 2, 0.25 + 3.5}));
    EXPECT_NEAR(get("sweep.TexULength"), 8, 1e-6);
    EXPECT_NEAR(get("sweep.TexVLength"), 6, 1e-6);

    // The lengths 8 and 6, worked out while the steps ruled, now count. Uneven texture goes by
    // index: one of two steps along, two of three edges round.
    configure({{"OvTexUStepFlag", 0}, {"OvTexVStepFlag", 0}, {"EvenTexUFlag", 0}, {"EvenTexVFlag", 0}});
    EXPECT_TRUE(isNear(uv(), {0.5 + 8 / 2.0, 0.25 + 6 * 2 / 3.0}));
    EXPECT_NEAR(get("sweep.TexUStep"), 0.2, 1e-6);
}

TEST_F(SweepMesh, TiltedEndsSlideAlongTheRailAndTheTexture)
{
    configure({{"RotBtmHorizontal", 30}, {"RotTopVertical", 60}, {"RotTopHorizontal", 20}, {"EvenTexUFlag", 0}});
    // A corner half a unit off the rail slides by half the sine of the tilt, here -0.25; the top
    // adds up two tilts.
    const double bottomShift = -0.5 * std::sin(30 * degree);
    const double topShift = 0.5 * std::sin(60 * degree) - 0.5 * std::sin(20 * degree) * std::cos(60 * degree);

    // Switched on after the cut, the tilt moves the points while the texture stays.
    frame(1);
    // No evaluation comes between this and frame 2, so the cut of frame 1 is still the one without
    // tilt.
    configure({{"RotEndFlag", 1}});
    frame(2);
    EXPECT_TRUE(isNear(mesh().points[0], {0.5, 0.5, bottomShift}));
    EXPECT_TRUE(isNear(mesh().points[20], {0.5, 0.5, 5 + topShift}));
    EXPECT_TRUE(isNear(mesh().uvs[0][0], {0, 0}));

    frame(1);
    // Cut anew with the tilt on, the texture takes in the slide: -0.25 / 5 = -0.05.
    EXPECT_TRUE(isNear(mesh().uvs[0][0], {bottomShift / 5, 0}));
    EXPECT_TRUE(isNear(mesh().uvs[19][2], {1 + topShift / 5, 1}));
}

} // namespace
