/*
 * Steps the breaking wall through its frames without a take and checks what the wall, the solver
 * and the emitter hand to each other. Pieces leave the wall's mesh, enter the solver's bake data,
 * and appear in the emitter's meshes, placed by pairs of particles. The tests compare these stages
 * within the same frame, or the same stage before and after some frames. Frames are stepped in
 * order from the start, since the particles' state builds up from frame to frame. The last test
 * does without the wall and evaluates nodes that have hardly any inputs.
 */
#include "exchange/BakeData.h"
#include "exchange/DebrisData.h"
#include "support/SmallWall.h"

#include <maya/MFloatArray.h>

#include <array>
#include <set>

namespace {

using LiveDebris = support::SmallWall;
using support::isNear;

TEST_F(LiveDebris, EveryPieceIsEitherInTheWallOrInTheDebris)
{
    // Of two sub-meshes, the first has the upper faces, of which a piece has one.
    mel("select -r wall_dmgObj1 wall_debEmit1; damagehook -adjustsub 2");
    goTo(1);
    // At frame 1 the wall is still whole, and with one upper face to a piece this face count is
    // the number of pieces. Later each piece must be counted once, in the wall or in the debris.
    const int pieces = faceCount("wall_dmgObj1.OutSubMesh[0]");
    for (int frame = 2; frame <= lastFrame; ++frame) {
        goTo(frame);
        const int flying = faceCount("wall_debEmit1.OutSubMesh[0]");
        EXPECT_EQ(flying, get("DebrisSolver1.NumPrimaryDebris")) << frame;
        EXPECT_EQ(faceCount("wall_dmgObj1.OutSubMesh[0]") + flying, pieces) << frame;
    }
    // Both parts must end up with pieces, or the sum above would also hold for a wall that never
    // broke or had gone entirely.
    EXPECT_GT(faceCount("wall_dmgObj1.OutSubMesh[0]"), 0);
    EXPECT_GT(faceCount("wall_debEmit1.OutSubMesh[0]"), 0);
}

TEST_F(LiveDebris, TheBakeDataHoldsTheReleasedMeshesThemselves)
{
    int shared = 0;
    for (int frame = 1; frame <= lastFrame; ++frame) {
        goTo(frame);
        const BakeData& bake = *pluginData<BakeData>("DebrisSolver1.BakeInfo");
        const DebrisData& released = *pluginData<DebrisData>("wall_slab1.NewDebris");
        ASSERT_EQ(bake.pieceMeshes.size(), static_cast<size_t>(bake.pieceCount));
        // Newly released pieces stand at the end of the bake data: with 10 meshes of which 3 are
        // new, the comparison starts at index 7.
        const size_t first = bake.pieceMeshes.size() - released.pieceMeshes.size();
        for (size_t piece = 0; piece < released.pieceMeshes.size(); ++piece, ++shared)
            EXPECT_TRUE(bake.pieceMeshes[first + piece].sharesWith(released.pieceMeshes[piece])) << frame;
    }
    // Frames without a release compare nothing, so at least one mesh must have been compared in
    // the whole run.
    EXPECT_GT(shared, 0);
}

TEST_F(LiveDebris, PiecesRideOnPairsOfParticlesAndKeepTheirShape)
{
    // The selection is cleared because the gravity command would otherwise attach the field to the
    // selected objects.
    mel("select -clear; gravity -name grav -magnitude 24 -attenuation 0; connectDynamic -fields grav "
        "wall_debParticle1");
    play(1, lastFrame);
    const double pieces = get("DebrisSolver1.NumPrimaryDebris");
    // Each primary piece counts with two further ones, and each of these three has two particles.
    // Five primary pieces thus need 30 particles.
    EXPECT_EQ(integer("particle -q -count wall_debParticle1"), 2 * (pieces + 2 * pieces));

    const auto firstPairsMiddle = [&] {
        return (vector("particle -at position -order 0 -q wall_debParticle1") +
                vector("particle -at position -order 1 -q wall_debParticle1")) /
               2;
    };
    const double areaBefore = area("wall_debEmit1.OutMesh[0]");
    const MVector middle = firstPairsMiddle();
    // In a rigid piece, a vertex keeps its distance from the middle of the pair however the piece
    // falls or turns. This distance is compared again after the fall.
    const double reach = meshPoints("wall_primDebShape1")[0].distanceTo(middle);
    const Points reference = meshPoints("wall_debEmit1.RefMesh[0]");

    play(lastFrame + 1, 40);
    EXPECT_LT(firstPairsMiddle().y, middle.y - 10);
    EXPECT_NEAR(meshPoints("wall_primDebShape1")[0].distanceTo(firstPairsMiddle()), reach, 1e-3);
    EXPECT_NEAR(area("wall_debEmit1.OutMesh[0]"), areaBefore, 1e-3);
    // The reference mesh holds the pieces at rest, so the fall must not change it at all, hence
    // the tolerance of 0.
    EXPECT_TRUE(areNear(meshPoints("wall_debEmit1.RefMesh[0]"), reference, 0));
}

TEST_F(LiveDebris, LockedNormalsTurnWithTheirPiece)
{
    set("wall_slab1.DebrisRandRot", 20);
    play(1, lastFrame);
    const MFnMesh mesh(data("wall_debEmit1.OutMesh[0]"));
    MIntArray corners;
    MVector own, locked;
    mesh.getPolygonVertices(0, corners);
    mesh.getPolygonNormal(0, own, MSpace::kObject);
    mesh.getFaceVertexNormal(0, corners[0], locked, MSpace::kObject);
    // The face must have turned by more than 0.8 radians, about 46 degrees. A locked normal within
    // 0.4 of it is then over 0.4 away from z and so cannot have stayed behind.
    EXPECT_GT(own.angle(MVector::zAxis), 0.8);
    EXPECT_LT(own.angle(locked), 0.4);
}

TEST_F(LiveDebris, SubMeshesShareOutTheFacesAndShiftTheirUVs)
{
    mel("select -r wall_debEmit1; damagehook -adjustsub 3");
    // The sub-mesh must have at least one UV, as the search reads its first element.
    const auto lowestU = [&](int subMesh) {
        MFloatArray u, v;
        MFnMesh(data("wall_debEmit1.OutSubMesh[" + std::to_string(subMesh) + "]")).getUVs(u, v);
        return *std::min_element(&u[0], &u[0] + u.length());
    };
    play(1, lastFrame);
    const float upper = lowestU(0);
    const float lower = lowestU(1);
    // The three parts together have as many faces as the whole mesh, so no face is lost or doubled
    // in the count.
    EXPECT_EQ(faceCount("wall_debEmit1.OutSubMesh[0]") + faceCount("wall_debEmit1.OutSubMesh[1]") +
                  faceCount("wall_debEmit1.OutSubMesh[2]"),
              faceCount("wall_debEmit1.OutMesh[0]"));

    set("wall_debEmit1.SubBackOffsetU", 3);
    goTo(lastFrame + 1);
    EXPECT_FLOAT_EQ(lowestU(0), upper);
    // The offset moves only the second sub-mesh: a lowest U of 0.25 there becomes 3.25, while the
    // first keeps its value.
    EXPECT_FLOAT_EQ(lowestU(1), lower + 3);
}

TEST_F(LiveDebris, EachSubMeshPointKeepsTheRestPointOfItsPlaceInTheMesh)
{
    // Frames in which pieces break loose make the reference mesh anew; the others reuse it.
    mel("select -r wall_debEmit1; damagehook -adjustsub 3");
    // Joins a point and its rest point into one key of six numbers. They are compared exactly, so
    // a sub-mesh must carry over both without rounding.
    const auto pairOf = [](const MPoint& point, const MPoint& rest) {
        return std::array{point.x, point.y, point.z, rest.x, rest.y, rest.z};
    };
    int checked = 0;
    for (int frame = 1; frame <= lastFrame; ++frame) {
        goTo(frame);
        const Points whole = meshPoints("wall_debEmit1.OutMesh[0]");
        const Points wholeRest = meshPoints("wall_debEmit1.RefMesh[0]");
        ASSERT_EQ(whole.size(), wholeRest.size()) << frame;
        std::set<std::array<double, 6>> pairs;
        // Point i of the mesh and point i of the reference mesh belong together. A sub-mesh may
        // order its points differently, so its pairs are looked up in a set.
        for (std::size_t i = 0; i < whole.size(); ++i)
            pairs.insert(pairOf(whole[i], wholeRest[i]));

        for (const std::string part : {"[0]", "[1]", "[2]"}) {
            const Points points = meshPoints("wall_debEmit1.OutSubMesh" + part);
            const Points rest = meshPoints("wall_debEmit1.RefSubMesh" + part);
            ASSERT_EQ(points.size(), rest.size()) << frame << part;
            for (std::size_t i = 0; i < points.size(); ++i, ++checked)
                EXPECT_TRUE(pairs.contains(pairOf(points[i], rest[i]))) << frame << part << " point " << i;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST_F(LiveDebris, ReleasedPiecesShowAtOnceWithANegativeStartTime)
{
    // The animation, the explosive and the particles all get the same start. With one of them left
    // at its old start, the run from -20 would not begin with all three together.
    mel("playbackOptions -ast -20 -min -20; setAttr Explosive1.Start -20; setAttr wall_debParticleShape1.startFrame "
        "-20");
    play(-20, -10);
    EXPECT_GT(faceCount("wall_debEmit1.OutMesh[0]"), 0);
}

TEST_F(LiveDebris, WithoutParticlesPiecesStayWhereTheyBrokeLoose)
{
    mel("disconnectAttr wall_debParticleShape1.fieldData DebrisSolver1.ParticleData");
    play(1, lastFrame);
    const Points before = meshPoints("wall_primDebShape1");
    goTo(lastFrame + 1);
    EXPECT_FALSE(before.empty());
    EXPECT_TRUE(areNear(meshPoints("wall_primDebShape1"), before));
    // No particles exist at all, so the unchanged poses can only be those in which the pieces
    // broke loose.
    EXPECT_EQ(integer("particle -q -count wall_debParticle1"), 0);
}

TEST_F(LiveDebris, NodesWithoutInputsEvaluateToNothing)
{
    mel("createNode DebrisEmit -n emitter; createNode DebrisSolver -n solver; createNode FluidParticle -n link;"
        "connectAttr time1.outTime solver.Time; connectAttr time1.outTime link.Time");
    for (const char* output : {"emitter.OutMesh[0]", "emitter.RefMesh[2]", "emitter.OutSubMesh[0]"})
        EXPECT_EQ(faceCount(output), 0) << output;
    // These reads, on both sides of a change of time, have to get through without any input but
    // the time.
    mel("getAttr solver.BakeInfo; currentTime 2; getAttr solver.OutParticleForce; getAttr link.Time");
    EXPECT_EQ(get("solver.NumPrimaryDebris"), 0);
}

} // namespace
