#pragma once

#include "core/geometry/Mesh.h"
#include "slab/SlabPiece.h"
#include "slab/SlabTexture.h"

#include <maya/MDataHandle.h>
#include <maya/MIntArray.h>
#include <maya/MPointArray.h>
#include <maya/MVectorArray.h>

#include <vector>

/// The slab's output mesh. It owns the pieces, and in every frame step joins those that are left into one mesh.
/// Hidden faces are part of it; only `faceFlags` tells them from the visible ones.
class RockMesh : public Mesh {
public:
    explicit RockMesh(const MDataHandle& output) : Mesh(output, true) {}

    /// Takes over a freshly cut slab, and gives the vertices that its pieces have in common their shared ids.
    void resetPieces(SlabPieces newPieces);

    /// Fills the arrays from the pieces. A piece released in this step is output once more, hidden, and then removed.
    void buildMesh(const SlabRange& range);
    /// The same with shared vertices welded and the texture placed.
    void buildSharedMesh(const SlabRange& range, const SlabTexturePlacement& placement);

    // Per face.
    const MIntArray& faceInts() const { return faceIds; } ///< the same number from frame to frame
    const MIntArray& faceFlags() const { return faceVisibility; }
    const MIntArray& faceKinds() const { return kinds; }

    // Per vertex.
    const MPointArray& vertexPoints() const { return restVertexPoints; } ///< at rest, for the reference mesh
    const MVectorArray& vertexVectors() const { return vertexNormals; }

    SlabPieces pieces;

private:
    /// Entries in each array, or where the next piece's entries go.
    struct ArraySizes {
        int points = 0;
        int faces = 0;
        int corners = 0;
        int uvCorners = 0;
        int uValues = 0;
        int vValues = 0;
    };

    void buildSharedVertexMap();
    void joinPieces(const SlabTexture& texture, bool weld);
    ArraySizes numberVertices(bool weld);
    int weldVertex(const SlabPiece& piece, int vertex, int& nextPoint);
    void resizeArrays(const ArraySizes& sizes);
    void copyVertices(const SlabPiece& piece, const int* meshVertex, ArraySizes& at);
    void copyFaces(const SlabPiece& piece, const int* meshVertex, ArraySizes& at);
    void copyUVs(const SlabPiece& piece, const SlabTexture& texture, ArraySizes& at);

    /// Per shared id: its vertex in the mesh being built, or -1 until a piece has brought it.
    std::vector<int> sharedVertexMap;
    /// Per vertex of each live piece in turn: its vertex in the mesh.
    std::vector<int> meshVertices;

    MIntArray faceIds;
    MIntArray faceVisibility;
    MIntArray kinds;
    MPointArray restVertexPoints;
    MVectorArray vertexNormals;
};
