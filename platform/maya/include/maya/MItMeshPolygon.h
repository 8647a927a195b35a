#pragma once

#include <maya/MPoint.h>
#include <maya/detail/MeshIterator.h>

class MIntArray;
class MPointArray;
class MString;

/// Walks a mesh's faces. A `vertex` argument is a place in the face, counted from 0.
class MItMeshPolygon : public host::MeshIterator {
public:
    MItMeshPolygon(const MObject& mesh, MStatus* status = nullptr);
    MItMeshPolygon(const MDagPath& path, MStatus* status = nullptr);

    unsigned int index(MStatus* status = nullptr) const;

    unsigned int polygonVertexCount(MStatus* status = nullptr) const;
    MStatus getVertices(MIntArray& vertices) const;
    MPoint point(int vertex, MSpace::Space space = MSpace::kObject, MStatus* status = nullptr) const;
    void getPoints(MPointArray& points, MSpace::Space space = MSpace::kObject, MStatus* status = nullptr) const;
    MStatus getNormal(MVector& normal, MSpace::Space space = MSpace::kObject) const;
    MStatus getArea(double& area, MSpace::Space space = MSpace::kObject);

    MStatus numTriangles(int& count) const;
    /// Three points and three of the mesh's vertex ids for each triangle, in the face's winding.
    MStatus getTriangles(MPointArray& points, MIntArray& vertexList, MSpace::Space space = MSpace::kObject) const;

    MStatus getUV(int vertex, float2& uv, const MString* uvSet = nullptr) const;

    MStatus getEdges(MIntArray& edges);
    /// The faces that share an edge with this one, each once.
    MStatus getConnectedFaces(MIntArray& faces);
};
