/*
 * Checks the mesh that a restart builds: its vertices, faces, visible walls, texture coordinates
 * and division into pieces. The plain pattern has 4 by 2 cells, grouped into two pieces of 2 by 2.
 * Tests either compare mesh() and bake() right after restart(), or release all pieces and examine
 * them one by one as solids. A changed setting needs a new restart() before it shows in the
 * pattern. Closedness and volume serve as checks that hold for any shape, counts and single points
 * for shapes simple enough to work out by hand.
 */
#include "SlabTest.h"

#include "geometry/Shapes.h"

#include <maya/MFnMesh.h>

#include <cmath>
#include <numbers>
#include <random>

namespace {

class SlabMesh : public SlabTest {
protected:
    /// Bright cells between dark, wavy cracks.
    static int crackedAt(int x, int y)
    {
        // A crack runs where a sine is near zero, about every 8 pixels across (pi / 0.4) and every
        // 9 along (pi / 0.35), roughly 1.5 pixels wide. The inner sine bends the cracks so that
        // outlines do not follow the grid.
        const double across = std::sin(0.4 * x + 1.3 * std::sin(0.23 * y));
        const double along = std::sin(0.35 * y + 1.1 * std::sin(0.31 * x));
        return std::abs(across) < 0.3 || std::abs(along) < 0.3 ? 0 : 255;
    }

    // Has no effect on the pattern until the next restart.
    void useFractureFile(const std::string& image)
    {
        setSlab({{"FractureOption", 2}});
        setText("FractureFile", image);
    }

    /// The pieces, all released in the second frame.
    std::vector<Solid> releaseAll()
    {
        // The rule stays set after the call. Pieces cannot leave at the restart itself, hence the
        // step.
        setSlab({{"ReleaseOption", 1}});
        restart();
        step();
        std::vector<Solid> solids;
        for (int piece = 0; piece < debris().count; ++piece)
            solids.push_back(solidOf(debris(), piece));
        return solids;
    }

    /// Periodic in U over 2..10, with a radius of about 5.
    static Nurbs tube()
    {
        Nurbs surface;
        surface.formU = MFnNurbsSurface::kPeriodic;
        // Maya wants cvs + degree - 1 knots: 11 + 3 - 1 = 13. The cubic's domain runs from the
        // third knot, 2, to the third from the end, 10.
        surface.knotsU = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        for (int u = 0; u < 11; ++u) {
            // The last three control vertices repeat the first three, which a periodic cubic needs
            // to close.
            const double angle = u % 8 * std::numbers::pi / 4;
            for (int v = 0; v < 4; ++v)
                surface.cvs.emplace_back(5 * std::cos(angle), 5 * std::sin(angle), 4 * v);
        }
        return surface;
    }
};

TEST_F(SlabMesh, VertexAndFaceCountsMatchACountByHand)
{
    struct Case {
        Settings settings;
        std::size_t vertices, faces;
    };
    // Vertices are counted as rows times points in a row, faces as pieces times caps and walls. A
    // row of the plain slab has the 6 corners of two rectangles, or 8 if they are not shared. With
    // unoptimized borders it has the 12 points around the 4 by 2 grid, and each piece gets 6
    // border walls and a single one at the seam. Quads use all 5 * 3 grid points; an edge segment
    // adds the 13 that lie on outlines. Two bevel segments at each end and one edge segment make 2
    // + 1 + 4 = 7 rows.
    const Case cases[] = {
        {{}, 2 * 6, 2 * (2 + 4)},
        {{{"UseSharedVertices", 0}}, 2 * 8, 2 * (2 + 4)},
        {{{"OptimizeOuterEdgesFlag", 0}}, 2 * 12, 2 * (2 + 7)},
        {{{"MeshType", 1}}, 2 * 15, 2 * (8 + 8)},
        {{{"MeshType", 1}, {"EdgeSegments", 1}}, 2 * 15 + 13, 2 * (8 + 16)},
        {{{"MeshType", 2}, {"BevelSegments", 2}, {"TopoRampPointsOption", 1}}, 2 * 15, 2 * (8 + 8)},
        {{{"BevelSegments", 2}, {"EdgeSegments", 1}}, 7 * 6, 2 * (2 + 4 * 6)},
        {{{"BevelSegments", 2}, {"Thickness", 0}}, 2 * 6, 2 * (2 + 4)},
        {{{"EdgeSegments", 60}}, 62 * 6, 2 * (2 + 4 * 61)},
        {{{"TopoRampPointsOption", 2}}, 4 * 6, 2 * (2 + 4 * 3)},
        {{{"TrimStartU", 2}}, 2 * 4, 2 + 4},
        {{{"FractureSizeV", 4}, {"FractureBoxSizeU", 3}, {"FractureBoxWrapOption", 1}}, 2 * 10, 4 * 2 + 5 + 4 + 4 + 5},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(testing::PrintToString(expected.settings));
        buildOn(square());
        // Must come after buildOn(), which returns the slab to its defaults.
        setSlab(expected.settings);
        restart();
        EXPECT_EQ(mesh().points.size(), expected.vertices);
        EXPECT_EQ(mesh().faces.size(), expected.faces);
        EXPECT_EQ(bake().meshPoints.length(), expected.vertices);
        EXPECT_EQ(bake().meshFaceInts.length(), expected.faces);
        EXPECT_TRUE(mesh().isClosed());
    }
}

TEST_F(SlabMesh, TheBakeFollowsTheMeshVertexByVertexWhilePiecesLeave)
{
    const auto expectAligned = [this](const char* when) {
        SCOPED_TRACE(when);
        const Solid solid = mesh();
        // Leaves the lambda if the counts differ, as the loop below would otherwise index past the
        // shorter array.
        ASSERT_EQ(bake().meshPoints.length(), solid.points.size());
        EXPECT_EQ(bake().meshVectors.length(), solid.points.size());
        for (const MIntArray* perFace : {&bake().meshFaceInts, &bake().meshFaceFlags, &bake().meshFaceKinds})
            EXPECT_EQ(perFace->length(), solid.faces.size());
        // Nothing bends the slab, so each vertex is still where its rest point is.
        for (unsigned vertex = 0; vertex < solid.points.size(); ++vertex)
            EXPECT_TRUE(isNear(bake().meshPoints[vertex], solid.points[vertex], 1e-6)) << vertex;
    };
    for (const double shared : {1, 0}) {
        SCOPED_TRACE(shared);
        buildOn(square());
        setSlab({{"UseSharedVertices", shared}, {"ReleaseOption", 1}});
        restart();
        expectAligned("at rest");
        step();
        expectAligned("released");
        // The faces are still there in the frame of the release, so that mesh and bake stay
        // aligned; the flag alone tells that they are leaving.
        for (unsigned face = 0; face < bake().meshFaceFlags.length(); ++face)
            EXPECT_FALSE(bake().isFaceKept(face)) << face;
        step();
        expectAligned("gone");
        EXPECT_TRUE(mesh().points.empty());
    }
}

TEST_F(SlabMesh, LayersAndProfileRowsLieAtTheirDepthsInUIUnits)
{
    // Read as millimetres after the unit changes, these are 0.5 and 2 in Maya's internal
    // centimetres. Hence a point at share t of the thickness lies at 0.5 - 2 * t.
    setSlab({{"NormalOffset", 5}, {"Thickness", 20}, {"BevelSegments", 2}, {"EdgeSegments", 1}});
    mel("currentUnit -linear mm");
    restart();
    // Two bevel rows follow each face, at 0.05 and 0.1 from it, and the edge segment lies halfway.
    for (const double t : {0.0, 0.05, 0.1, 0.5, 0.9, 0.95, 1.0})
        EXPECT_TRUE(mesh().hasPoint({6, 12, 0.5 - 2 * t})) << t;
    EXPECT_NEAR(mesh().volume(), 12 * 12 * 2, 1e-3);

    mel("setAttr slab.TopoOuterRamp[1].TopoOuterRamp_Position 0.5");
    setSlab({{"TopoRampPointsOption", 1}, {"TopoOuterRampInputBias", -0.5}});
    restart();
    // With this bias the rows lie at the squares of the positions 0.5 and 0.75.
    for (const double t : {0.25, 0.75 * 0.75})
        EXPECT_TRUE(mesh().hasPoint({6, 12, 0.5 - 2 * t})) << t;
}

TEST_F(SlabMesh, OnlyBorderWallsAndWallsTowardsTrimmedCellsStartVisible)
{
    for (const double trim : {0, 1}) {
        // Trimming takes the last column and the first row of cells. What remains spans x from 0
        // to 9 and y from 6 to 12, still two pieces with three outer walls each.
        setSlab({{"TrimEndU", trim}, {"TrimStartV", trim}});
        restart();
        EXPECT_EQ(visibleFaces(FaceKind::Upper), 2);
        EXPECT_EQ(visibleFaces(FaceKind::Lower), 2);
        EXPECT_EQ(visibleFaces(FaceKind::InnerSide), 0);
        EXPECT_EQ(visibleFaces(FaceKind::OuterSide), 6);
    }
    EXPECT_TRUE(mesh().hasPoint({9, 6, 0}));
    EXPECT_NEAR(mesh().volume(), 9 * 6, 1e-3);
}

TEST_F(SlabMesh, ATrimmedSurfaceLosesTheCellsWhoseCornerIsCutAway)
{
    // The hole surrounds the grid point (0.75, 0.5). Four cells touch that point, but just the one
    // that starts there is lost, 3 by 6 units.
    host::trimSurface(node("deformShape"), {.outer = {}, .holes = {{{0.7, 0.4}, {0.8, 0.4}, {0.8, 0.6}, {0.7, 0.6}}}});
    restart();
    EXPECT_TRUE(mesh().hasPoint({9, 6, 0}));
    EXPECT_NEAR(mesh().volume(), 144 - 3 * 6, 1e-3);
}

TEST_F(SlabMesh, TexturePlacementAppliesOnlyWithSharedVerticesAndWallsUnfoldOutwards)
{
    const auto uvOf = [&](int face, int corner) {
        float u = 0;
        float v = 0;
        MFnMesh(data("slab.OutMesh")).getPolygonUV(face, corner, u, v);
        return MVector(u, v, 0);
    };
    Nurbs surface = square();
    // The range starts far from zero and is 2 wide, so coordinates have to be brought to 0..1. At
    // 20000 a float has steps of about 0.002, too coarse for doing that after rounding.
    surface.knotsU = {20000, 20000, 20000, 20002, 20002, 20002};
    buildOn(surface);
    setSlab({{"TexULength", 2}, {"TexUOffset", 0.25}, {"TexVLength", 3}, {"TexVOffset", 1}, {"TexThickness", 0.25}});
    restart();
    // The corner at u = 0.5 and v = 1 becomes 0.25 + 2 * 0.5 and 1 + 3 * 1. Without shared
    // vertices it keeps its plain values.
    EXPECT_TRUE(isNear(uvOf(0, 2), {1.25, 4, 0}));

    setSlab({{"UseSharedVertices", 0}});
    restart();
    EXPECT_TRUE(isNear(uvOf(0, 2), {0.5, 1, 0}));
    // Faces 0 and 1 are the caps, so face 2 is the first wall, along v = 0. It unfolds away from
    // the piece, down to minus the texture thickness.
    const MVector firstWall[] = {{0.5, 0, 0}, {0, 0, 0}, {0, -0.25, 0}, {0.5, -0.25, 0}};
    for (int corner = 0; corner < 4; ++corner)
        EXPECT_TRUE(isNear(uvOf(2, corner), firstWall[corner]));
}

TEST_F(SlabMesh, LayersStayParallelToTheFacesAtACrease)
{
    // A floor that meets a wall at x = 6.
    buildOn({{{0, 0, 0}, {0, 12, 0}, {6, 0, 0}, {6, 12, 0}, {6, 0, -6}, {6, 12, -6}}, {0, 1, 2}, {0, 1}, 1, 1});
    restart();
    // One unit below the floor and one unit inside the wall meet at (5, 0, -1), which is sqrt(2)
    // from the crease. A step of length 1 along the mean normal would end at about (5.3, 0, -0.7)
    // and make the slab thinner there.
    EXPECT_TRUE(mesh().hasPoint({5, 0, -1}));
}

TEST_F(SlabMesh, APeriodicSurfaceWeldsAcrossItsSeamWhereverItsDomainStarts)
{
    // At a knot a uniform cubic lies at (a + 4 b + c) / 6 of its control vertices.
    const double diagonal = 5 * (4 + std::sqrt(2.0)) / 6 / std::sqrt(2.0);
    for (const int meshType : {0, 1}) {
        buildOn(tube());
        setSlab({{"FractureSizeU", 8}, {"MeshType", meshType}});
        restart();
        // Four simple pieces around the tube have 4 corners at each end, plus one point halfway
        // along the seam. Quads have 8 points around in 3 rows, where an open seam would give 9.
        EXPECT_EQ(mesh().points.size(), meshType == 0 ? 2u * (4 * 2 + 1) : 2u * 8 * 3);
        // The two open ends alone count as border. Walls along the seam lie between neighbours and
        // stay hidden.
        EXPECT_EQ(visibleFaces(FaceKind::OuterSide), meshType == 0 ? 8 : 16);
        EXPECT_TRUE(mesh().hasPoint({-diagonal, diagonal, 0}));
    }
}

TEST_F(SlabMesh, ATorusWeldsTheCornerWhereItsTwoSeamsCross)
{
    Nurbs torus = tube();
    torus.formV = torus.formU;
    torus.knotsV = torus.knotsU;
    torus.cvs.clear();
    for (int u = 0; u < 11; ++u) {
        for (int v = 0; v < 11; ++v) {
            const double around = u % 8 * std::numbers::pi / 4;
            const double across = v % 8 * std::numbers::pi / 4;
            const double radius = 8 + 3 * std::cos(across);
            torus.cvs.emplace_back(radius * std::cos(around), radius * std::sin(around), 3 * std::sin(across));
        }
    }
    for (const int meshType : {0, 1}) {
        buildOn(torus);
        setSlab({{"FractureSizeU", 8}, {"FractureSizeV", 8}, {"MeshType", meshType}});
        restart();
        // Simple pieces keep their 16 corners, and the 4 points between them on each seam.
        EXPECT_EQ(mesh().points.size(), meshType == 0 ? 2u * (16 + 2 * 4) : 2u * 8 * 8);
        EXPECT_EQ(visibleFaces(FaceKind::OuterSide), 0);
    }
}

TEST_F(SlabMesh, PiecesOfACrackImageAreClosedAndFillTheSlab)
{
    useFractureFile(writeImage(48, 40, crackedAt));
    for (const int meshType : {0, 1, 2}) {
        SCOPED_TRACE(meshType);
        setSlab({{"MeshType", meshType}, {"BevelSegments", 1}});
        const std::vector<Solid> solids = releaseAll();
        // The cracks belong to pieces as well: the volumes must add up to the whole slab, with
        // neither gaps nor overlaps.
        EXPECT_GT(solids.size(), 20u);
        double volume = 0;
        for (const Solid& solid : solids) {
            EXPECT_TRUE(solid.isClosed());
            volume += solid.volume();
        }
        EXPECT_NEAR(volume, 144, 1e-3);
    }
}

TEST_F(SlabMesh, APieceInsideAnotherIsClosedAndOverlappedByIt)
{
    // The picture reads the same upside down, so the direction of its rows does not matter. A
    // pixel covers 1 by 2 units.
    const std::vector<std::string> rows{"############", "##......####", "##.####.####",
                                        "##.####.####", "##......####", "############"};
    useFractureFile(writeImage(12, 6, [&](int x, int y) { return rows[y][x] == '#' ? 255 : 0; }));
    for (const int meshType : {0, 1}) {
        setSlab({{"MeshType", meshType}});
        const std::vector<Solid> solids = releaseAll();
        ASSERT_EQ(solids.size(), 2u);
        // The outer piece is not hollow but fills the whole slab, so both pieces together have
        // more volume than it.
        EXPECT_NEAR(solids[0].volume(), 144, 1e-3);
        EXPECT_TRUE(solids[1].isClosed());
        // The inner piece has 4 * 2 cells of area 2, with half a cell cut off at each of its four
        // corners: 6 * 2 = 12.
        EXPECT_NEAR(solids[1].volume(), (4 * 2 - 4 * 0.5) * 2, 1e-3);
    }
}

TEST_F(SlabMesh, NoiseMakesNoInvalidFaces)
{
    // A fixed seed makes a failure repeatable. The generator runs on through the rounds, so each
    // gets another image, while the threshold climbs from 0.4 to 0.84.
    std::mt19937 random(1);
    for (int round = 0; round < 12; ++round) {
        useFractureFile(writeImage(24, 24, [&](int, int) { return random() % 256; }));
        setSlab({{"MeshType", round % 3}, {"FractureThreshold", 0.4 + round * 0.04}});
        for (const Solid& solid : releaseAll()) {
            for (const std::vector<int>& face : solid.faces)
                ASSERT_GE(face.size(), 3u);
        }
        EXPECT_EQ(mesh().faces.size(), bake().meshFaceFlags.length());
        EXPECT_TRUE(mesh().isFinite());
    }
    EXPECT_EQ(takeErrors(), "");
}

TEST_F(SlabMesh, ThresholdOptionsDecideWhichCellsSeedPiecesInAFileAndInAMap)
{
    // Three light stripes between four darker ones, all of them below the default threshold.
    const std::string image = writeImage(14, 6, [](int x, int) { return x / 2 % 2 ? 100 : 40; });
    const std::size_t boxes = 7 * 3;
    // As shares of 255 the stripes are about 0.16 and 0.39. A threshold of 0.3 separates them into
    // 3 light ones or, reversed, 4 dark ones. If no cell passes, the pattern falls back to boxes
    // of 2 by 2 cells.
    const std::pair<Settings, std::size_t> cases[] = {
        {{}, boxes},
        {{{"FractureThreshold", 0.3}}, 3},
        {{{"FractureThreshold", 0.3}, {"FractureHiLoThresholdFlag", 1}}, 4},
        {{{"AutoFractureThresholdFlag", 1}}, 3},
        {{{"NormFractureThresholdFlag", 1}}, 3},
    };
    for (const auto& [settings, pieces] : cases) {
        for (const bool fromMap : {false, true}) {
            buildOn(square());
            setSlab(settings);
            if (fromMap) {
                // The map has to be sampled on the image's own 14 by 6 grid to give the same cells
                // as the file.
                setSlab({{"FractureOption", 1}, {"FractureSizeU", 14}, {"FractureSizeV", 6}});
                connectMap("FractureMap", image);
            } else {
                useFractureFile(image);
            }
            EXPECT_EQ(releaseAll().size(), pieces) << testing::PrintToString(settings) << fromMap;
        }
    }
}

TEST_F(SlabMesh, MinimumDebrisSizeJoinsPiecesWhereTheCellsAreNarrow)
{
    // The left half of the parameter range is a tenth as wide as the right half.
    buildOn({{{0, 0, 0}, {0, 12, 0}, {1, 0, 0}, {1, 12, 0}, {11, 0, 0}, {11, 12, 0}}, {0, 1, 2}, {0, 1}, 1, 1});
    // Every third column is dark, which leaves four stripes, two of them in each half of the
    // range.
    useFractureFile(writeImage(12, 6, [](int x, int) { return x % 3 == 2 ? 0 : 255; }));
    EXPECT_EQ(releaseAll().size(), 4u);
    // The two stripes in the left half are together just 1 unit wide and become one piece; those
    // on the right are 5 wide each and stay apart.
    setSlab({{"UseMinDebrisSize", 1}, {"MinDebrisPercentage", 45}});
    EXPECT_EQ(releaseAll().size(), 3u);
}

} // namespace
