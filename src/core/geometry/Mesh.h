#pragma once

#include "core/containers/VoArray.h"
#include "core/geometry/VoModel.h"

#include <maya/MFloatArray.h>
#include <maya/MFloatPointArray.h>
#include <maya/MFnMesh.h>
#include <maya/MIntArray.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>

/// The model of a polygon mesh: it reads an input's vertices, or holds the arrays from which an output is created.
class Mesh : public VoModel {
public:
    Mesh(const MDataHandle& handle, bool isOutput);

    /// When Maya refuses the arrays, the result is empty data and the output keeps its last mesh.
    MObject create() override;

    /// Copies the two counts, and none of the arrays.
    MStatus copyTopology(const VoModel& source) override;
    MStatus readHandle(MDataHandle handle) override;
    MStatus readDagPath(MDagPath path) override;

    MFnMesh meshFn; ///< Attached to the mesh that was read.
    int polygonCount = 0;
    MIntArray polygonCounts;   ///< Vertices per polygon.
    MIntArray polygonConnects; ///< Vertex indices, polygon after polygon.

    // `create` leaves the UVs to the owner, who applies them with `applyUVs`.
    MFloatArray uValues;
    MFloatArray vValues;
    MIntArray uvCounts; ///< UVs per polygon.
    MIntArray uvIds;

    MObject meshData; ///< What `create` made last.

protected:
    /// `create` over points that are already in single precision.
    MObject createFrom(const MFloatPointArray& floatPoints);

private:
    void readVertices();
};

/// Gives a mesh's current UV set these UVs, `uvCounts` of them to each polygon.
MStatus applyUVs(MObject mesh, const MFloatArray& uValues, const MFloatArray& vValues, const MIntArray& uvCounts,
                 const MIntArray& uvIds);

/// Maya's own triangulation of a mesh, polygon by polygon: three vertex indices a triangle.
Vo::VoArray<int> triangleVertices(MObject mesh);
