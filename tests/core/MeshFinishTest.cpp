#include "support/SceneTest.h"

#include "core/finish/MeshFinish.h"

#include <maya/MFloatPointArray.h>
#include <maya/MFnMesh.h>
#include <maya/MFnMeshData.h>
#include <maya/MIntArray.h>
#include <maya/MItMeshEdge.h>
#include <maya/MVectorArray.h>

#include <cmath>
#include <numbers>

namespace {

using MeshFinishTest = support::SceneTest;

/// Two triangles folded along the edge from vertex 0 to vertex 1 by `foldDegrees`, as faces 0 and `otherFace`, with
/// loose triangles far away as the faces between them.
MObject foldedPair(int otherFace, double foldDegrees)
{
    const double fold = foldDegrees * std::numbers::pi / 180;
    MFloatPointArray points;
    points.append(0, 0, 0);
    points.append(1, 0, 0);
    points.append(0.5, 1, 0);
    points.append(0.5, static_cast<float>(-std::cos(fold)), static_cast<float>(std::sin(fold)));
    MIntArray counts(1, 3);
    MIntArray connects;
    for (const int vertex : {0, 1, 2})
        connects.append(vertex);
    for (int loose = 1; loose < otherFace; ++loose) {
        const int first = static_cast<int>(points.length());
        for (const double x : {0.0, 1.0, 0.5})
            points.append(static_cast<float>(10 + x + 2 * loose), x == 0.5 ? 1 : 0, 0);
        counts.append(3);
        for (const int corner : {0, 1, 2})
            connects.append(first + corner);
    }
    counts.append(3);
    for (const int vertex : {1, 0, 3})
        connects.append(vertex);

    MObject data = MFnMeshData().create();
    MFnMesh().create(static_cast<int>(points.length()), static_cast<int>(counts.length()), points, counts, connects,
                     data);
    return data;
}

bool foldIsSmooth(MObject mesh)
{
    for (MItMeshEdge edge(mesh); !edge.isDone(); edge.next()) {
        MIntArray faces;
        if (edge.getConnectedFaces(faces) == 2)
            return edge.isSmooth();
    }
    ADD_FAILURE() << "no edge has two faces";
    return false;
}

// The faces' normals are worked out as the edges need them, so a fold must read the same whichever faces it joins.
TEST_F(MeshFinishTest, AFoldIsHardExactlyWhenSteeperThanTheCreaseAngleWhateverItsFacesNumbers)
{
    MeshFinish finish;
    finish.creaseAngle = 30 * std::numbers::pi / 180;
    for (const int otherFace : {1, 2, 1024, 2048, 1500})
        for (const auto& [fold, smooth] : {std::pair{90.0, false}, {10.0, true}}) {
            SCOPED_TRACE(testing::Message() << "face " << otherFace << ", fold " << fold);
            MObject mesh = foldedPair(otherFace, fold);
            for (MItMeshEdge edge(mesh); !edge.isDone(); edge.next())
                edge.setSmoothing(true);
            finish.smoothEdges(mesh);
            EXPECT_EQ(foldIsSmooth(mesh), smooth);
        }
}

// A mesh of many thousand corners is locked in several calls; every face of the two layers must still get its normals.
TEST_F(MeshFinishTest, ControlledNormalsAreLockedAtEveryCornerOfTheLayersWithANormalHoweverManyTheCornersAre)
{
    // Flat faces of three to five corners facing up, each over vertices of its own, of each kind in turn; a vertex in
    // seven has a zero normal, and the last ones none at all.
    MeshBuilder builder;
    constexpr int faceCount = 8000;
    for (int face = 0; face < faceCount; ++face) {
        const int size = 3 + face % 3;
        builder.polygonCounts.append(size);
        builder.faceIds.append(face % static_cast<int>(FinishAttributes::faceKindCount));
        for (int corner = 0; corner < size; ++corner) {
            builder.polygonConnects.append(static_cast<int>(builder.points.length()));
            const double around = 2 * std::numbers::pi * corner / size;
            builder.points.append(static_cast<float>(3 * face + std::cos(around)), static_cast<float>(std::sin(around)),
                                  0);
        }
    }
    const unsigned vertexCount = builder.points.length();
    MVectorArray normals;
    for (unsigned vertex = 0; vertex + 5 < vertexCount; ++vertex) {
        const double angle = 0.001 * vertex;
        normals.append(vertex % 7 == 0 ? MVector::zero : MVector(std::cos(angle), std::sin(angle), 0));
    }
    MObject mesh = MFnMeshData().create();
    MFnMesh().create(static_cast<int>(vertexCount), faceCount, builder.points, builder.polygonCounts,
                     builder.polygonConnects, mesh);
    MeshFinish finish;
    finish.controlsNormals = true;
    finish.controlNormals(mesh, builder, normals);

    int locked = 0;
    for (int face = 0, first = 0; face < faceCount; first += builder.polygonCounts[face++]) {
        for (int corner = first; corner < first + builder.polygonCounts[face]; ++corner) {
            const auto vertex = static_cast<unsigned>(builder.polygonConnects[corner]);
            const bool locks = builder.faceIds[face] <= static_cast<int>(FaceKind::Lower) &&
                               vertex < normals.length() && normals[vertex] != MVector::zero;
            MVector normal;
            MFnMesh(mesh).getFaceVertexNormal(face, static_cast<int>(vertex), normal);
            const MVector expected = locks ? normals[vertex] : MVector(0, 0, 1);
            ASSERT_TRUE(normal.isEquivalent(expected, 1e-5)) << "face " << face << ", vertex " << vertex;
            locked += locks ? 1 : 0;
        }
    }
    EXPECT_GT(locked, 10000) << "enough corners for several calls";
}

} // namespace
