/*
 * Turns flat polygon arrays into mesh data on the output handle, adds the UVs in a separate later
 * step, and empties the arrays for the next fill.
 */
#include "core/geometry/PolygonBuilder.h"

#include "core/geometry/Mesh.h"

#include <maya/MFloatPointArray.h>
#include <maya/MFnMesh.h>
#include <maya/MFnMeshData.h>

MStatus PolygonBuilder::assignUVs(MObject mesh)
{
    if (uValues.length() == 0)
        return MStatus::kSuccess;
    const MStatus result = applyUVs(mesh, uValues, vValues, uvCounts, uvIds);
    // This runs whatever the result, so the output holds the mesh even when its UVs were refused.
    handle.set(mesh);
    return result;
}

MObject PolygonBuilder::build(const MFloatPointArray& vertices)
{
    MObject data = MFnMeshData().create(&status);
    MFnMesh().create(vertexCount, polygonCount, vertices, polygonCounts, polygonConnects, data, &status);
    handle.set(data);
    return data;
}

void PolygonBuilder::clearPolygons()
{
    vertexCount = 0;
    polygonCount = 0;
    polygonCounts.clear();
    polygonConnects.clear();
    uValues.clear();
    vValues.clear();
    uvCounts.clear();
    uvIds.clear();
}
