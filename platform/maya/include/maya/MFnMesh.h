#pragma once

#include <maya/MFnDagNode.h>
#include <maya/MPoint.h>
#include <maya/MString.h>

class MFloatArray;
class MFloatPointArray;
class MFloatVectorArray;
class MIntArray;
class MPointArray;
class MVectorArray;

/// Works on a mesh shape or on mesh data. There is one UV set, "map1"; naming another fails.
/// World space needs a path to the shape, or data that carries its matrix; a shape alone refuses it.
class MFnMesh : public MFnDagNode {
public:
    MFnMesh() = default;
    MFnMesh(const MObject& object, MStatus* status = nullptr);
    MFnMesh(const MDagPath& path, MStatus* status = nullptr);

    MFn::Type type() const override { return MFn::kMesh; }
    using MFnDagNode::setObject;
    /// The path of a transform stands for its shape.
    MStatus setObject(const MDagPath& path) override;

    /// Fills mesh data, or makes a shape under a transform; given neither, it makes and returns a new transform.
    MObject create(int numVertices, int numPolygons, const MFloatPointArray& vertices, const MIntArray& polygonCounts,
                   const MIntArray& polygonConnects, MObject parentOrOwner = MObject::kNullObj,
                   MStatus* status = nullptr);

    int numVertices(MStatus* status = nullptr) const;
    int numEdges(MStatus* status = nullptr) const;
    int numPolygons(MStatus* status = nullptr) const;

    MStatus getPoints(MFloatPointArray& points, MSpace::Space space = MSpace::kObject) const;
    MStatus getPoints(MPointArray& points, MSpace::Space space = MSpace::kObject) const;
    MStatus getVertices(MIntArray& vertexCounts, MIntArray& vertexList) const;
    MStatus getPolygonVertices(int polygonId, MIntArray& vertexList) const;
    MStatus getTriangles(MIntArray& triangleCounts, MIntArray& triangleVertices) const;

    /// The mesh's normal list, in which the face-vertices of a vertex that have the same normal share an entry.
    MStatus getNormals(MFloatVectorArray& normals, MSpace::Space space = MSpace::kObject) const;
    /// For each face the number of its face-vertices, and for each face-vertex its entry in the normal list.
    MStatus getNormalIds(MIntArray& normalIdCounts, MIntArray& normalIds) const;
    MStatus getPolygonNormal(int polygonId, MVector& normal, MSpace::Space space = MSpace::kObject) const;
    MStatus getFaceVertexNormal(int faceIndex, int vertexIndex, MVector& normal,
                                MSpace::Space space = MSpace::kObject) const;
    /// Locks these normals. The vertices are the mesh's ids, not places in the face.
    MStatus setFaceVertexNormals(MVectorArray& normals, MIntArray& faceList, MIntArray& vertexList,
                                 MSpace::Space space = MSpace::kObject);
    bool isEdgeSmooth(int edgeId, MStatus* status = nullptr) const;
    /// Brings the mesh up to date once the smoothing of its edges has been set.
    MStatus cleanupEdgeSmoothing();

    MStatus getCurrentUVSetName(MString& setName, int instanceNumber = -1) const;
    int numUVs(MStatus* status = nullptr) const;
    MStatus getUVs(MFloatArray& uArray, MFloatArray& vArray, const MString* uvSet = nullptr) const;
    MStatus setUVs(const MFloatArray& uArray, const MFloatArray& vArray, const MString* uvSet = nullptr);
    MStatus getPolygonUV(int polygonId, int vertexIndex, float& u, float& v, const MString* uvSet = nullptr) const;
    /// A face's count is that of its corners, or 0 if it has no UVs.
    MStatus getAssignedUVs(MIntArray& uvCounts, MIntArray& uvIds, const MString* uvSet = nullptr) const;
    MStatus assignUVs(const MIntArray& uvCounts, const MIntArray& uvIds, const MString* uvSet = nullptr);

protected:
    bool accepts(const MObject& object) const override;
};
