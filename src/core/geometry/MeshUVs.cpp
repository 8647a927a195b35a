/*
 * Stores UVs in a mesh's current set, then assigns them to polygon corners by index; the status
 * returned is the assignment's.
 */
#include "core/geometry/MeshUVs.h"

#include <maya/MFnMesh.h>
#include <maya/MString.h>

MStatus applyUVs(MObject mesh, const MFloatArray& uValues, const MFloatArray& vValues, const MIntArray& uvCounts,
                 const MIntArray& uvIds)
{
    MFnMesh meshFn(mesh);
    MString uvSet;
    meshFn.getCurrentUVSetName(uvSet);
    meshFn.setUVs(uValues, vValues, &uvSet);
    return meshFn.assignUVs(uvCounts, uvIds, &uvSet);
}
