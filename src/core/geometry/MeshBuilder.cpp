/*
 * Makes a main mesh and a reference mesh from one set of polygon arrays, by running the same build
 * over different points. The vertex count is shared too, so it has to fit whichever point array is
 * used. An output with nothing to show gets a placeholder, which refills the arrays from scratch.
 */
#include "core/geometry/MeshBuilder.h"

#include "core/containers/GiveBack.h"

#include <maya/MFloatPoint.h>
#include <maya/MVector.h>

MeshBuilder::MeshBuilder(const MDataHandle& handle, bool isOutput) : PolygonBuilder(handle, isOutput) {}

MObject MeshBuilder::createMesh()
{
    meshData = build(points);
    return meshData;
}

MObject MeshBuilder::createRefMesh()
{
    refMeshData = build(refPoints);
    return refMeshData;
}

MObject MeshBuilder::createRefMeshFromCurrent()
{
    refMeshData = build(points);
    return refMeshData;
}

MObject MeshBuilder::createPlaceholderMesh()
{
    constexpr float size = 0.001f;
    constexpr float height = 100000;
    constexpr float corners[][2] = {{size, 0}, {-size, 0}, {size, 0}, {0, size}};
    constexpr int triangles[][3] = {{2, 1, 0}, {0, 1, 3}, {1, 2, 3}, {2, 0, 3}};
    constexpr float uvs[][2] = {{0, 0.1f}, {0, 0}, {0.1f, 0}};

    release(); // what the arrays held may be a whole slab, and four triangles replace it
    for (const auto& [x, z] : corners) {
        points.append(MFloatPoint(x, height, z));
        vertexVectors.append(MVector::zero);
        ++vertexCount;
    }
    // Both point arrays now match vertexCount, so a reference mesh can be built from either.
    refPoints = points;
    for (const auto& [u, v] : uvs) {
        uValues.append(u);
        vValues.append(v);
    }
    for (const auto& triangle : triangles) {
        // Face ids run from 0 to 3 and polygonCount ends at 4, which relies on release having set
        // it back to 0.
        faceIds.append(polygonCount++);
        polygonCounts.append(3);
        uvCounts.append(3);
        for (int corner = 0; corner < 3; ++corner) {
            polygonConnects.append(triangle[corner]);
            // The four triangles share the same three UVs, so uvIds repeats 0, 1, 2.
            uvIds.append(corner);
        }
    }
    return createMesh();
}

void MeshBuilder::clear()
{
    clearPolygons();
    points.clear();
    refPoints.clear();
    faceIds.clear();
    // clearPolygons leaves this array alone, so it is emptied here.
    vertexVectors.clear();
}

void MeshBuilder::release()
{
    clear();
    giveBack(points, refPoints, faceIds, vertexVectors, polygonCounts, polygonConnects, uValues, vValues, uvCounts,
             uvIds);
}

// The pointers lead into this builder's own members, so they are valid only while it lives.
MeshArrays MeshBuilder::arrays()
{
    return {&points,  &refPoints, &polygonCounts, &polygonConnects, &uValues,
            &vValues, &uvCounts,  &uvIds,         &vertexVectors};
}
