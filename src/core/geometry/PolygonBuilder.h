#pragma once

#include "core/geometry/DevudObject.h"

#include <maya/MFloatArray.h>
#include <maya/MFloatPointArray.h>
#include <maya/MIntArray.h>
#include <maya/MVectorArray.h>

/// What the two mesh builders share: the flat arrays of a mesh, all but its points, whose precision differs.
/// A builder checks and prints nothing. When Maya refuses the arrays, `status` says so and the output gets empty data.
class PolygonBuilder : public DevudObject {
public:
    using DevudObject::DevudObject;

    /// Gives a mesh made from these arrays their UVs, if there are any, and sets it on `handle` again.
    MStatus assignUVs(MObject mesh);

    int vertexCount = 0;
    int polygonCount = 0;
    MIntArray polygonCounts;    ///< Vertices per polygon.
    MIntArray polygonConnects;  ///< Vertex indices, polygon after polygon.
    MVectorArray vertexVectors; ///< Per vertex: the normal that the producer wants there, or zero.
    MFloatArray uValues;
    MFloatArray vValues;
    MIntArray uvCounts; ///< UVs per polygon.
    MIntArray uvIds;    ///< UV indices, polygon after polygon.
    MObject meshData;   ///< The main mesh made last.

protected:
    /// Makes new mesh data of the polygons over these points and sets it on `handle`. Maya keeps them as floats.
    MObject build(const MFloatPointArray& vertices);

    /// Leaves `vertexVectors`, which the producers assign whole.
    void clearPolygons();
};
