#pragma once

#include "core/finish/MeshFinish.h"
#include "core/geometry/MeshBuilder.h"
#include "debris/DebrisEmitPiece.h"
#include "debris/PiecePoses.h"

#include <maya/MFloatMatrix.h>

#include <vector>

/// The pieces of one debris type, and the one mesh that those of them in view make together. Between frames the
/// builder keeps the mesh's polygons, UVs and points, which the next frame mostly reuses; its rest points and
/// normals are made only for the outputs that use them, and dropped once those have them.
class DebrisEmitGroup : public MeshBuilder {
public:
    /// Pieces come in the order of their release.
    void appendPiece(DebrisEmitPiece piece);
    void clearPieces();
    const std::vector<DebrisEmitPiece>& pieces() const { return m_pieces; }

    /// Fills the builder with the pieces that are released by `timeLimit`, have a pose and are not hidden, each moved
    /// to its pose, and their normals turned with them if the main mesh is to lock them. Rest points and normals are
    /// otherwise made only for the outputs that need them.
    void buildMesh(const PiecePoses& poses, double timeLimit, bool withNormals);

    /// The pieces of the last build, as indices into `pieces`. Their polygons follow one another in the mesh.
    const std::vector<unsigned>& shownPieces() const { return m_shown; }

    /// Sets the mesh on an output; a placeholder if there is nothing to show and `mustNotBeEmpty`.
    MObject writeMesh(const MDataHandle& output, const MeshFinish& finish, bool mustNotBeEmpty);
    /// The reference mesh does not move, so it is made anew only when other pieces are shown or the finish differs.
    void writeRefMesh(MDataHandle output, const MeshFinish& finish);
    /// The mesh of the last build with its UVs, whether or not an output shows it.
    MObject currentMesh();
    /// The arrays of the last build, rest points included, for cutting the mesh into parts.
    const MeshBuilder& wholeMesh();

    /// Frees what only the frame's outputs needed, once they are made.
    void releaseMesh();

private:
    /// Where a shown piece was put by the last build.
    struct Placement {
        MFloatMatrix turn;
        MFloatVector position;
    };

    std::vector<unsigned> piecesInView(const PiecePoses& poses, double timeLimit) const;
    void buildTopology();
    void placePieces(bool withNormals);
    /// Frees the points and rest points, which the pieces can give again.
    void dropPoints();
    void fillRestPoints();
    void clearMesh();

    /// Sets `vertexVectors` to the normals of the pieces in view, turned with them.
    void fillPlacedNormals();
    /// The same before they were turned.
    void fillRestNormals();
    void finishMesh(const MObject& mesh, const MeshFinish& finish, void (DebrisEmitGroup::*fillNormals)());

    std::vector<DebrisEmitPiece> m_pieces;
    std::vector<PieceMeshSizes> m_sizes; ///< of each piece's mesh, as every build needs them
    std::vector<unsigned> m_shown;
    std::vector<Placement> m_placements; ///< one for each shown piece
    bool m_hasPoints = true;             ///< false when `points` have been dropped since the pieces were placed
    bool m_hasPlacedNormals = false;     ///< `vertexVectors` hold the normals of the last placing
    /// The pieces give the points and rest points again; the next build reuses the polygons, UVs and points.
    HeldArrays m_heldArrays{{HeldArrays::Points, HeldArrays::FaceSizes, HeldArrays::Corners, HeldArrays::UVs},
                            {HeldArrays::Points, HeldArrays::RefPoints}};
    MeshFinish m_refMeshFinish;
};
