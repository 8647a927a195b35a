/*
 * Carries polygon meshes between Maya and flat arrays. An input mesh is read on construction: the
 * function set is attached, the outcome reported, and the vertices fetched in world space. An
 * output mesh skips that reading, and its data is built from arrays that the owner has filled. The
 * free functions then put UVs on a mesh or flatten its triangulation.
 */
#include "core/geometry/Mesh.h"

#include "core/containers/MayaArrays.h"
#include "core/math/Conversions.h"

#include <maya/MFnMesh.h>
#include <maya/MFnMeshData.h>
#include <maya/MIntArray.h>
#include <maya/MItMeshPolygon.h>
#include <maya/MPointArray.h>
#include <maya/MString.h>

Mesh::Mesh(const MDataHandle& handle, bool isOutput) : VoModel(handle, isOutput)
{
    Mesh::readHandle(handle);
}

MObject Mesh::create()
{
    return createFrom(toFloat(points));
}

MObject Mesh::createFrom(const MFloatPointArray& floatPoints)
{
    meshData = MFnMeshData().create(&status);
    if (reportError("Error creating new mesh data block "))
        return MObject::kNullObj;
    // The counts are passed beside the arrays and have to agree with them: two quads need a
    // polygonCount of 2, polygonCounts of 4, 4 and eight entries in polygonConnects.
    MFnMesh().create(pointCount, polygonCount, floatPoints, polygonCounts, polygonConnects, meshData, &status);
    if (!reportError("Error in creating mesh: "))
        handle.set(meshData);
    return meshData;
}

MStatus Mesh::copyTopology(const VoModel& source)
{
    const auto* mesh = dynamic_cast<const Mesh*>(&source);
    if (!mesh)
        return MStatus::kFailure;
    mesh->getPoints(points, MSpace::kObject);
    pointCount = mesh->numPoints();
    polygonCount = mesh->polygonCount;
    return MStatus::kSuccess;
}

MStatus Mesh::readHandle(MDataHandle newHandle)
{
    handle = newHandle;
    if (isOutput)
        return MStatus::kSuccess;
    object = handle.asMesh();
    status = meshFn.setObject(object);
    readVertices();
    geometryMatrix = handle.geometryTransformMatrix();
    return MStatus::kSuccess;
}

MStatus Mesh::readDagPath(MDagPath newPath)
{
    path = newPath;
    if (isOutput)
        return MStatus::kSuccess;
    object = path.node();
    // World-space queries need the path, since a node alone does not say which instance's
    // transform applies.
    status = meshFn.setObject(path);
    readVertices();
    return MStatus::kSuccess;
}

void Mesh::readVertices()
{
    // This looks at the status that the caller's setObject left, so it has to come before
    // getPoints replaces it.
    reportError("Error createing mesh function set: "); // spelt as the plug-in has always printed it
    pointCount = meshFn.numVertices();
    points.clear();
    status = meshFn.getPoints(points, MSpace::kWorld);
}

MStatus applyUVs(MObject mesh, const MFloatArray& uValues, const MFloatArray& vValues, const MIntArray& uvCounts,
                 const MIntArray& uvIds)
{
    MFnMesh meshFn(mesh);
    MString uvSet;
    meshFn.getCurrentUVSetName(uvSet);
    // The values go in first, because assignUVs refers to them by index.
    meshFn.setUVs(uValues, vValues, &uvSet);
    return meshFn.assignUVs(uvCounts, uvIds, &uvSet);
}

Vo::VoArray<int> triangleVertices(MObject mesh)
{
    Vo::VoArray<int> triangles;
    MPointArray points;
    MIntArray vertices;
    for (MItMeshPolygon polygon(mesh); !polygon.isDone(); polygon.next()) {
        // A quad adds six indices; a polygon that Maya fails to triangulate adds none.
        if (!polygon.getTriangles(points, vertices, MSpace::kObject))
            continue;
        appendAll(triangles, vertices);
    }
    return triangles;
}
