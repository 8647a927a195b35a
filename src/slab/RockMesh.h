#pragma once

#include "core/geometry/HeldArrays.h"
#include "core/geometry/Mesh.h"
#include "exchange/BakeData.h"
#include "slab/SlabPiece.h"
#include "slab/SlabTexture.h"

#include <maya/MDataHandle.h>
#include <maya/MFloatPointArray.h>

#include <vector>

/// The slab's output mesh. It owns the pieces, and in every frame step joins those that are left into one mesh.
/// Hidden faces are part of it; only the face flags in the bake value tell them from the visible ones. Every face has a
/// UV for each of its corners, so `polygonCounts` serves as the UV counts too, and `uvCounts` stays empty. Its points
/// are `outputPoints`: the inherited `points` stay empty.
class RockMesh : public Mesh {
public:
    explicit RockMesh(const MDataHandle& output) : Mesh(output, true) {}

    /// Gives back the points and the corners once the mesh has them: only its UVs, still to come, need the face
    /// sizes.
    MObject create() override;
    /// Once the output mesh is made and has its UVs, it holds all that these arrays held, and the next step fills
    /// them anew. The bake value's arrays stay, for they travel on the connection.
    void releaseOutputArrays();

    /// Takes over a freshly cut slab, and gives the vertices that its pieces have in common their shared ids.
    void resetPieces(SlabPieces newPieces);

    /// Lends every piece that is left the room for the positions that this frame step gives its vertices. The room
    /// of all the pieces is one block, which the mesh gives back once it has joined them: a slab's worth of small
    /// blocks, freed, would stay with the process.
    void beginStep();

    /// Fills the arrays from the pieces, and the mesh section of `bake`: the faces' ids, flags and kinds, and the
    /// vertices' rest points and normals. A piece released in this step is output once more, hidden, and then removed.
    void buildMesh(const SlabRange& range, BakeData& bake);
    /// The same with shared vertices welded and the texture placed.
    void buildSharedMesh(const SlabRange& range, const SlabTexturePlacement& placement, BakeData& bake);

    SlabPieces pieces;
    /// In the single precision in which a mesh keeps them; the pieces' points round to these as Maya would round them.
    MFloatPointArray outputPoints;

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
    void joinPieces(const SlabTexture& texture, bool weld, BakeData& bake);
    ArraySizes numberVertices(bool weld, std::vector<int>& meshVertices);
    int weldVertex(const SlabPiece& piece, int vertex, int& nextPoint);
    void resizeArrays(const ArraySizes& sizes, BakeData& bake);
    void copyVertices(const SlabPiece& piece, const int* meshVertex, ArraySizes& at, BakeData& bake);
    void copyFaces(const SlabPiece& piece, const int* meshVertex, ArraySizes& at, BakeData& bake);
    void copyUVs(const SlabPiece& piece, const SlabTexture& texture, ArraySizes& at);
    MeshArrays outputArrays();

    /// Per shared id: its vertex in the mesh being built, or -1 until a piece has brought it.
    std::vector<int> m_sharedVertexMap;
    /// What `beginStep` lends, piece after piece.
    std::vector<MPoint> m_stepPoints;
    std::vector<MVector> m_stepNormals;
    /// The most points and faces that the bake value's arrays have held since they were last made.
    ArraySizes m_held;
    /// Every step fills the output arrays anew from the pieces, so none is kept from one step to the next.
    HeldArrays m_heldArrays{{}, {HeldArrays::Points, HeldArrays::FaceSizes, HeldArrays::Corners, HeldArrays::UVs}};
};
