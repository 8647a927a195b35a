#pragma once

#include <maya/MFloatArray.h>
#include <maya/MIntArray.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>

/// Gives a mesh's current UV set these UVs, `uvCounts` of them to each polygon.
MStatus applyUVs(MObject mesh, const MFloatArray& uValues, const MFloatArray& vValues, const MIntArray& uvCounts,
                 const MIntArray& uvIds);
