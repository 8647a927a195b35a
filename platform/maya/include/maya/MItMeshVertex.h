/*
 * Walks a mesh's vertices, giving the current one's number and the faces around it; a UV is asked
 * for per face, as faces meeting there can differ.
 */
#pragma once

#include <maya/MPoint.h>
#include <maya/detail/MeshIterator.h>

class MIntArray;
class MString;

class MItMeshVertex : public host::MeshIterator {
public:
    MItMeshVertex(const MObject& mesh, MStatus* status = nullptr);
    MItMeshVertex(const MDagPath& path, MStatus* status = nullptr);

    int index(MStatus* status = nullptr) const;

    MStatus getUV(int faceId, float2& uv, const MString* uvSet = nullptr) const;

    /// In ascending order.
    MStatus getConnectedFaces(MIntArray& faces) const;
};
