/*
 * Checks how the mesh follows its layers while the pieces stay in the slab. Rigid pieces move as
 * wholes with the deform layer, soft ones bend with it, and seams open by rules of movement or
 * stretch. The second fixture adds a cracks layer, whose movement pulls outlines inwards. After
 * restart() a layer is moved and one step evaluated, then the vertex count tells whether a seam
 * has opened and single points tell where it went.
 */
#include "SlabTest.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

class SlabMotion : public SlabTest {
protected:
    // No piece may leave here, or the counts would mix released pieces with opened seams.
    void SetUp() override { setSlab({{"DebrisFlag", 0}}); }

    // The centres move from 3 and 9 to 4.5 and 13.5. Rigid pieces keep their width of 6, so a gap
    // of 3 opens between them.
    static MPoint stretched(MPoint p) { return {1.5 * p.x, p.y, p.z}; }
};

TEST_F(SlabMotion, RigidPiecesTurnWithTheDeformLayerAndStayWeldedWhileTheBakeKeepsTheRestShape)
{
    restart();
    // Stands the slab upright: y becomes z and the normal (0, -1, 0). The lower layer therefore
    // lies at y = 1.
    warp("deform", [](MPoint p) { return MPoint(p.x + 3, 0, p.y); });
    step();
    EXPECT_EQ(mesh().points.size(), 12u);
    EXPECT_TRUE(mesh().hasPoint({15, 0, 12}));
    EXPECT_TRUE(mesh().hasPoint({15, 1, 12}));
    // The bake keeps the rest position, while its vectors have turned. Vertex 6 is the first of
    // the lower layer, so its vector points the opposite way.
    EXPECT_TRUE(isNear(MVector(bake().meshPoints[2]), {6, 12, 0}));
    EXPECT_TRUE(isNear(bake().meshVectors[2], {0, -1, 0}));
    EXPECT_TRUE(isNear(bake().meshVectors[6], {0, 1, 0}));
}

TEST_F(SlabMotion, EachUnshareRuleOpensTheSeamWhereCracksAreAllowed)
{
    const Warp lifted = [](MPoint p) { return p + MVector(0, 0, 0.2); };
    struct Case {
        Settings settings;
        Warp deformation;
        bool opens;
    };
    // Lifting moves both pieces alike and opens nothing by default. The other rule goes by
    // movement: 0.2 is enough unless the limit is 0.3. With the snap option it goes by stretch
    // again, so lifting does nothing.
    const Case cases[] = {
        {{}, stretched, true},
        {{}, lifted, false},
        {{{"CracksOption", 0}}, stretched, false},
        {{{"UnSharedOption", 1}}, lifted, true},
        {{{"UnSharedOption", 1}, {"SharedTensile", 0.3}}, lifted, false},
        {{{"UnSharedOption", 1}, {"DebrisSnapOption", 1}}, lifted, false},
        {{{"UnSharedOption", 1}, {"DebrisSnapOption", 1}}, stretched, true},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        buildOn(square());
        // Repeats SetUp(), whose setting buildOn() has dropped.
        setSlab({{"DebrisFlag", 0}});
        setSlab(expected.settings);
        restart();
        warp("deform", expected.deformation);
        step();
        // An opened seam doubles its two corners in both layers, 12 + 4, and shows one wall of
        // either piece.
        EXPECT_EQ(mesh().points.size(), expected.opens ? 16u : 12u);
        EXPECT_EQ(visibleFaces(FaceKind::InnerSide), expected.opens ? 2 : 0);
    }
}

TEST_F(SlabMotion, SoftPiecesLieOnTheDeformLayerAndTearWhereItHasMovedFarEnough)
{
    // Points move by half their x, so by 6 at most, and a limit of 6.5 keeps the seam closed.
    setSlab({{"MeshType", 2}, {"SharedTensile", 6.5}, {"NormalOffset", 0.25}});
    restart();
    warp("deform", stretched);
    step();
    EXPECT_TRUE(mesh().hasPoint({18, 12, 0.25}));
    EXPECT_TRUE(mesh().hasPoint({4.5, 6, -0.75}));
    EXPECT_TRUE(isNear(bake().meshVectors[0], {0, 0, 1}));
    EXPECT_TRUE(isNear(bake().meshVectors[9], {0, 0, -1}));
    EXPECT_EQ(visibleFaces(FaceKind::InnerSide), 0);

    // The seam has moved by 3, from x = 6 to x = 9, and now tears. Each piece then owns 9 points
    // in each layer, 2 * 2 * 9 = 36.
    setSlab({{"SharedTensile", 2.5}});
    step();
    EXPECT_EQ(visibleFaces(FaceKind::InnerSide), 4);
    EXPECT_EQ(mesh().points.size(), 36u);
}

TEST_F(SlabMotion, RelaxingPullsOnlyItsOwnLayerBackToItsRestSize)
{
    setSlab({{"MeshType", 2}, {"RelaxUpper", 200}, {"UseSharedVertices", 0}});
    restart();
    warp("deform", stretched);
    step();
    // Vertices 0 and 2 are the ends of a diagonal of the first cell, and 9 and 11 lie below them.
    const std::vector<MPoint> points = mesh().points;
    // A cell of 3 by 6 is stretched to 4.5 by 6. The upper diagonal has to return to its old
    // length, the lower one stays stretched.
    EXPECT_NEAR(points[0].distanceTo(points[2]), std::hypot(3, 6), 1e-3);
    EXPECT_NEAR(points[9].distanceTo(points[11]), std::hypot(4.5, 6), 1e-5);
}

class SlabCracks : public SlabMotion {
protected:
    // Does not call the SetUp() of SlabMotion, so debris stays enabled, which the tests of crack
    // debris need.
    void SetUp() override
    {
        addLayer("cracks");
        setSlab({{"CracksFlag", 1}, {"CrackUpperAmount", 25}, {"CrackLowerAmount", 10}});
    }
};

TEST_F(SlabCracks, OpenBeyondTheThresholdByEachLayersAmountWithoutAddingUp)
{
    setSlab({{"SecDebrisCrackAmt", 3}});
    restart();
    lift("cracks", 0.4);
    step();
    EXPECT_EQ(mesh().points.size(), 12u);

    lift("cracks", 2);
    // Debris comes in the frame in which the cracks open, three for each piece. The second round
    // repeats the same corners: offsets start from the rest shape and do not build up.
    for (const int released : {2 * 3, 0}) {
        step();
        EXPECT_EQ(debris().count, released);
        EXPECT_EQ(visibleFaces(FaceKind::InnerSide), 2);
        // Both layers move by 2.4 times their amount: 0.25 gives 0.6 for the upper corner and 0.1
        // gives 0.24 for the lower one.
        for (const MPoint corner : {MPoint(5.4, 0.6, 0), MPoint(6.6, 0.6, 0), MPoint(5.76, 0.24, -1)})
            EXPECT_TRUE(mesh().hasPoint(corner));
    }
}

TEST_F(SlabCracks, DragTheInsideOfAQuadPieceAlongAndCanBeAShareOfTheRange)
{
    Nurbs surface = square();
    surface.knotsU = {0, 0, 0, 10, 10, 10};
    buildOn(surface);
    // buildOn() has dropped the cracks layer and the amounts, so they are set up again.
    SetUp();
    setSlab({{"MeshType", 1}, {"FractureSizeU", 8}, {"FractureBoxSizeU", 4}, {"CrackNormalizeFlag", 1}});
    restart();
    lift("cracks", 2);
    step();
    EXPECT_TRUE(mesh().hasPoint({5.4, 6, 0}));
    // The outline shrinks to 0.6..5.4, and the three inner columns are spread evenly over these
    // 4.8 units. The first lands at 1.8 instead of its old 1.5. Below, 0.24..5.76 is divided in
    // the same way.
    EXPECT_TRUE(mesh().hasPoint({0.6 + 4.8 / 4, 6, 0}));
    EXPECT_TRUE(mesh().hasPoint({0.24 + 5.52 / 4, 6, -1}));
}

TEST_F(SlabCracks, KeepEveryVertexOfRaggedPiecesOnTheSlab)
{
    std::mt19937 random(3);
    setText("FractureFile", writeImage(40, 40, [&](int, int) { return static_cast<int>(random() % 256); }));
    for (const int meshType : {1, 2}) {
        setSlab({{"FractureOption", 2}, {"MeshType", meshType}, {"CrackUpperAmount", 1}, {"CrackLowerAmount", 1}});
        // Flattening the layer before the rewind makes the count below that of the uncracked slab.
        lift("cracks", 0);
        restart();
        const std::size_t welded = mesh().points.size();
        lift("cracks", 2);
        step();
        const Solid cracked = mesh();
        EXPECT_GT(cracked.points.size(), welded);
        // The slab reaches 6 units from its centre, so no vertex may end up more than 0.1 outside
        // its border.
        for (const MPoint& point : cracked.points)
            ASSERT_LT(std::max(std::abs(point.x - 6), std::abs(point.y - 6)), 6.1);
    }
}

TEST_F(SlabCracks, KeepToTheDarkOfTheirFileOrMapUpToTheFarBorders)
{
    // Only the last pixel in both directions is dark. The corner at (12, 12) has to read it and
    // not run past the image.
    const std::string darkCorner = writeImage(4, 4, [](int x, int y) { return x == 3 && y == 3 ? 0 : 255; });
    setText("CracksFile", darkCorner);
    connectMap("CracksMap", darkCorner);
    // Debris placed along the normal sits 0.5 above its corner, and a tiny size keeps its centre
    // within the tolerance.
    setSlab({{"SecDebrisCrackAmt", 5}, {"SecDebrisNormPosFlag", 1}, {"SecDebrisScaleMax", 0.02}});
    for (const int option : {2, 3}) {
        setSlab({{"CracksOption", option}});
        lift("cracks", 0);
        restart();
        lift("cracks", 2);
        step();
        EXPECT_TRUE(mesh().hasPoint({11.4, 11.4, 0}));
        EXPECT_TRUE(mesh().hasPoint({12, 0, 0}));
        ASSERT_EQ(debris().count, 5);
        for (int entry = 0; entry < 5; ++entry)
            EXPECT_TRUE(isNear(debris().startPosition[entry], {12, 12, 0.5}, 0.03));
    }
}

} // namespace
