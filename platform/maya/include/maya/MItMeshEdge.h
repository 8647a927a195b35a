#pragma once

#include <maya/MPoint.h>
#include <maya/detail/MeshIterator.h>

class MIntArray;

/// Walks a mesh's edges, which are numbered by first appearance, face by face and corner by corner.
class MItMeshEdge : public host::MeshIterator {
public:
    MItMeshEdge(MObject& mesh, MStatus* status = nullptr);
    MItMeshEdge(const MDagPath& path, MStatus* status = nullptr);

    /// The edge's own number.
    int index(MStatus* status = nullptr) const;
    /// The vertex at end 0 or 1.
    int index(int end, MStatus* status = nullptr);
    MPoint point(int end, MSpace::Space space = MSpace::kObject, MStatus* status = nullptr) const;

    /// In ascending order. Returns their number.
    int getConnectedFaces(MIntArray& faces, MStatus* status = nullptr) const;
    MStatus numConnectedFaces(int& count) const;

    bool isSmooth(MStatus* status = nullptr) const;
    MStatus setSmoothing(bool smooth = true);

private:
    int vertexAtEnd(int end, MStatus* status) const;
};
