#include "slab/RockMesh.h"
#include "exchange/BakeData.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <maya/MDataHandle.h>

namespace {

/// A piece of one square face on the unit square's parameters, at `x`.
SlabPiece squareAt(double x)
{
    SlabPiece piece;
    for (const auto& [u, v] : {std::pair(0.0, 0.0), {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}}) {
        piece.restPoints.emplace_back(x + u, v, 0);
        piece.restNormals.emplace_back(0, 0, 1);
        piece.uValues.push_back(static_cast<float>(u));
        piece.vValues.push_back(static_cast<float>(v));
    }
    piece.faceVertexCounts = {4};
    piece.faceVertices = piece.faceUVIds = {0, 1, 2, 3};
    piece.faceKinds = {FaceKind::Upper};
    piece.faceFlags = {true};
    return piece;
}

/// What a frame step does to the mesh: the pieces that are left keep still, and are joined.
void join(RockMesh& mesh, BakeData& bake, bool weld = false)
{
    mesh.beginStep();
    for (SlabPiece& piece : livePieces(mesh.pieces)) {
        std::ranges::copy(piece.restPoints, piece.points.begin());
        std::ranges::copy(piece.restNormals, piece.normals.begin());
    }
    if (weld)
        mesh.buildSharedMesh(SlabRange(), SlabTexturePlacement(), bake);
    else
        mesh.buildMesh(SlabRange(), bake);
}

// A slab that loses three pieces of four has the memory of one piece left: the departed pieces keep no geometry, and
// the mesh's arrays, which are shown once more with the pieces hidden, shrink in the next step.
TEST(RockMesh, GivesBackWhatDepartedPiecesHeld)
{
    SlabPieces pieces(1);
    pieces[0].removed = true;
    for (int number = 1; number <= 4; ++number)
        pieces.push_back(squareAt(2.0 * number));
    RockMesh mesh{MDataHandle()};
    mesh.resetPieces(std::move(pieces));
    BakeData bake;
    join(mesh, bake);

    for (int number = 1; number <= 3; ++number)
        mesh.pieces[number].releasedNow = mesh.pieces[number].detached = true;
    join(mesh, bake);
    EXPECT_EQ(mesh.polygonCount, 4);
    EXPECT_EQ(bake.meshFaceFlags.length(), 4u);
    EXPECT_TRUE(bake.isFaceKept(3));
    for (int number = 1; number <= 3; ++number) {
        const SlabPiece& departed = mesh.pieces[number];
        EXPECT_TRUE(departed.removed && departed.detached);
        EXPECT_EQ(departed.restPoints.capacity() + departed.points.size() + departed.faceVertices.capacity() +
                      departed.uValues.capacity() + departed.vertexSharedIds.capacity(),
                  0u);
    }

    join(mesh, bake);
    EXPECT_TRUE(mesh.pieces[4].points.empty()) << "kept between steps";
    EXPECT_EQ(mesh.polygonCount, 1);
    EXPECT_EQ(mesh.outputPoints[0], MFloatPoint(8, 0, 0));
    for (const std::size_t held : {itemsOf(mesh.outputPoints).capacity(), itemsOf(bake.meshPoints).capacity(),
                                   itemsOf(mesh.polygonConnects).capacity(), itemsOf(mesh.uValues).capacity()})
        EXPECT_EQ(held, 4u);
}

// Two squares welded along an edge; when the second comes apart, the mesh has two points more. The bake value's
// arrays, which stay from one step to the next, are then made at their new size and no larger.
TEST(RockMesh, GrowsTheBakeArraysToTheirExactSize)
{
    SlabPieces pieces(1);
    pieces[0].removed = true;
    for (const double x : {0.0, 1.0}) {
        SlabPiece piece = squareAt(x);
        for (int corner = 0; corner < 4; ++corner) {
            const int column = static_cast<int>(x) + (corner == 1 || corner == 2);
            piece.outline.push_back({piece.uvAt(corner), corner, column + 10 * (corner >= 2), 0});
        }
        pieces.push_back(std::move(piece));
    }
    RockMesh mesh{MDataHandle()};
    mesh.resetPieces(std::move(pieces));
    BakeData bake;
    join(mesh, bake, true);
    ASSERT_EQ(mesh.pointCount, 6);

    for (int point = 0; point < 4; ++point)
        mesh.pieces[2].unshare(point);
    join(mesh, bake, true);
    ASSERT_EQ(mesh.pointCount, 8);
    EXPECT_EQ(bake.meshPoints[7], MPoint(1, 1, 0));
    EXPECT_EQ(itemsOf(bake.meshPoints).capacity(), 8u);
    EXPECT_EQ(itemsOf(bake.meshVectors).capacity(), 8u);
}

} // namespace
