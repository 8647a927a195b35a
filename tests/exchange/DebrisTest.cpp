/*
 * Builds small meshes with recognisable values, passes them from a builder into `DebrisData`, and
 * then tests the list and the solver data that hold pieces. The theme they share is ownership: a
 * copy refers to the same meshes or piece list as its source, so clearing or refilling one side
 * must not disturb the other. Points and vectors are read back by x alone, because `polygon` puts
 * its counting values there.
 */
#include "core/geometry/DebrisMeshBuilder.h"
#include "exchange/DebrisData.h"
#include "exchange/DebrisPiece.h"
#include "exchange/DebrisSolverData.h"
#include "support/Values.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// One polygon whose values count up from `base`.
DebrisMeshBuilder polygon(int corners, int base)
{
    // `polygon(3, 1)` gives points 1, 2, 3, reference points -1, -2, -3, vectors 10, 20, 30 and
    // connects 0, 1, 2, so swapped arrays or pieces show in the expectations.
    DebrisMeshBuilder mesh;
    mesh.vertexCount = corners;
    mesh.polygonCount = 1;
    mesh.polygonCounts.append(corners);
    mesh.faceValues.append(base);
    for (int i = 0; i < corners; ++i) {
        mesh.points.append(MPoint(base + i, 0, 0));
        mesh.refPoints.append(MPoint(-base - i, 0, 0));
        mesh.vertexVectors.append(MVector(10 * (base + i), 0, 0));
        mesh.polygonConnects.append(i);
    }
    return mesh;
}

TEST(DebrisData, EachPieceKeepsAsMuchOfItsMeshAsTheBuildersCountsSay)
{
    // The counts still say one polygon of three corners, so neither 99 may reach the stored piece:
    // a builder's arrays can be longer than what its counts cover.
    DebrisMeshBuilder triangle = polygon(3, 1);
    triangle.vertexVectors.append(MVector(99, 0, 0)); // left over from a larger piece
    triangle.polygonConnects.append(99);

    DebrisMeshBuilder quad = polygon(4, 5);
    // Two UV pairs serve four corners, since `uvIds` holds an index into u and v for each corner.
    quad.uValues = MFloatArray(2, 0.25f);
    quad.vValues = MFloatArray(2, 0.75f);
    quad.uvCounts.append(4);
    quad.uvIds = MIntArray(4, 1);
    quad.pieceInts.append(7);

    DebrisData debris;
    debris.appendPiece({}, triangle);
    debris.appendPiece({}, quad);

    ASSERT_EQ(debris.count, 2);
    ASSERT_EQ(debris.pieceMeshes.size(), 2u);
    const PieceMesh& first = *debris.pieceMeshes[0];
    EXPECT_THAT(xs(first.points), ElementsAre(1, 2, 3));
    EXPECT_THAT(xs(first.restPoints), ElementsAre(-1, -2, -3));
    EXPECT_THAT(xs(first.pointVectors), ElementsAre(10, 20, 30));
    EXPECT_THAT(valuesOf(first.polygonConnects), ElementsAre(0, 1, 2));
    // The lengths are unsigned, so a sum of zero means that each of them is zero.
    EXPECT_EQ(first.uvCount() + first.uvIds.length() + first.extraInts.length(), 0u);
    EXPECT_EQ(first.uvIdCount(0), 0) << "a polygon that the producer did not map";

    const PieceMesh& second = *debris.pieceMeshes[1];
    EXPECT_THAT(xs(second.points), ElementsAre(5, 6, 7, 8));
    EXPECT_THAT(valuesOf(second.polygonVertexCounts), ElementsAre(4));
    EXPECT_THAT(valuesOf(second.polygonTags), ElementsAre(5));
    EXPECT_THAT(valuesOf(second.polygonConnects), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(valuesOf(second.uValues), ElementsAre(0.25f, 0.25f));
    EXPECT_THAT(valuesOf(second.vValues), ElementsAre(0.75f, 0.75f));
    EXPECT_THAT(valuesOf(second.polygonUvCounts), ElementsAre(4));
    EXPECT_THAT(valuesOf(second.uvIds), ElementsAre(1, 1, 1, 1));
    EXPECT_THAT(valuesOf(second.extraInts), ElementsAre(7));
}

TEST(DebrisData, ACopySharesTheMeshesAndKeepsThemWhenTheProducerMovesOn)
{
    DebrisData produced;
    produced.appendPiece({}, polygon(3, 1));
    DebrisData published;
    published.copy(produced);
    EXPECT_TRUE(published.pieceMeshes[0].sharesWith(produced.pieceMeshes[0]));

    // The producer reuses its object for the next piece. This may drop only its own hold on the
    // triangle, not the mesh that `published` still refers to.
    produced.clear();
    produced.appendPiece({}, polygon(4, 5));
    EXPECT_EQ(published.count, 1);
    EXPECT_THAT(xs(published.pieceMeshes[0]->points), ElementsAre(1, 2, 3));
}

TEST(DebrisData, TheLastPieceSetsWhatAllShareAndClearingKeepsIt)
{
    ReleasedPiece piece;
    piece.startPosition.x = 1;
    piece.pivot.x = 2;
    piece.particlePositions = MVectorArray(2, MVector(3, 0, 0));
    // One velocity more than there are positions. Two pieces must yield four velocities, not six,
    // so that both arrays keep the same index.
    piece.particleVelocities = MVectorArray(3, MVector(4, 0, 0));
    piece.endPoints = {MVector(5, 0, 0), MVector(6, 0, 0)};

    DebrisData debris;
    debris.appendPiece(piece, polygon(3, 0));
    // Density and matrix exist once per `DebrisData`, so this second piece overwrites them, while
    // the arrays below gain an entry for each piece.
    piece.rigid.density = 2;
    piece.sourceMatrix[3][1] = 8;
    debris.appendPiece(piece, polygon(3, 0));
    EXPECT_THAT(xs(debris.startPosition), ElementsAre(1, 1));
    EXPECT_THAT(xs(debris.pivot), ElementsAre(2, 2));
    EXPECT_THAT(xs(debris.particlePositions), ElementsAre(3, 3, 3, 3));
    EXPECT_THAT(xs(debris.particleVelocities), ElementsAre(4, 4, 4, 4));
    EXPECT_THAT(xs(debris.endPoints), ElementsAre(5, 6, 5, 6));

    debris.clear();
    EXPECT_EQ(debris.count, 0);
    EXPECT_EQ(debris.pieceMeshes.size() + debris.pivot.length() + debris.debrisTypes.size(), 0u);
    EXPECT_EQ(debris.rigid.density, 2);
    EXPECT_EQ(debris.sourceMatrix[3][1], 8);
}

TEST(DebrisPieceList, PiecesStayInPlaceAndKeepTheirMeshThroughAReset)
{
    DebrisPieceList list;
    list.grow(100);
    DebrisPiece& piece = list.getPiece(3);
    // Asking for an index past the end grows the list to 50 beyond it: 100 gives 150, and 5000
    // gives 5050. The smaller `grow(10)` must not shrink it, and `piece` must stay valid
    // throughout.
    list.getPiece(100);
    EXPECT_EQ(list.count(), 150);
    list.getPiece(5000);
    list.grow(10);
    EXPECT_EQ(list.count(), 5050);
    ASSERT_EQ(&list.getPiece(3), &piece);

    const auto solversActor = std::make_shared<int>();
    // An aliasing pointer shares the ownership count of `solversActor` but points at nothing, so
    // no real actor is needed. As `solversActor` stays alive, `expired()` can only become true if
    // the reset drops the link itself.
    piece.actor = std::shared_ptr<VoActor>(solversActor, nullptr);
    piece.handedOver = piece.actorCreated = true;
    piece.age = piece.ageFrames = 4;
    PieceMesh cube;
    cube.points = MPointArray(8, MPoint());
    piece.mesh = std::move(cube);
    piece.rigid.density = 2;
    list.resetAll();
    EXPECT_TRUE(piece.actor.expired());
    EXPECT_FALSE(piece.handedOver || piece.actorCreated || piece.age != 0 || piece.ageFrames != 0);
    EXPECT_EQ(piece.mesh->pointCount(), 8u);
    EXPECT_EQ(piece.rigid.density, 2);
}

TEST(DebrisSolverData, ACopySharesThePieceListAndCanOutliveItsSolver)
{
    DebrisSolverData stored;
    {
        DebrisSolverData working;
        working.pieceList = std::make_shared<DebrisPieceList>();
        working.hasPieces = true;
        working.count = 1;
        stored.copy(working);
        // Written after the copy and through the other object, so reading 42 from `stored` proves
        // that both hold the same list.
        working.pieceList->getPiece(0).pieceIndex = 42;
    }
    // Clearing resets the flag and the count but keeps the list, whose last owner is now `stored`.
    stored.clear();
    EXPECT_FALSE(stored.hasPieces);
    EXPECT_EQ(stored.count, 0);
    EXPECT_EQ(stored.pieceList->getPiece(0).pieceIndex, 42);
}

} // namespace
