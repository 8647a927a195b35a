/*
 * Flattens Maya's triangulation of a mesh into one index list; a quad adds six indices, and a
 * polygon that fails to triangulate adds none.
 */
#include "core/geometry/Triangulation.h"

#include <maya/MIntArray.h>
#include <maya/MItMeshPolygon.h>
#include <maya/MPointArray.h>

Vo::VoArray<int> triangleVertices(MObject mesh)
{
    Vo::VoArray<int> triangles;
    MPointArray points;
    MIntArray vertices;
    for (MItMeshPolygon polygon(mesh); !polygon.isDone(); polygon.next()) {
        if (!polygon.getTriangles(points, vertices, MSpace::kObject))
            continue;
        for (unsigned i = 0; i < vertices.length(); ++i)
            triangles.append(vertices[i]);
    }
    return triangles;
}
