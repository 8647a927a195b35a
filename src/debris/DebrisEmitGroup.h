#pragma once

#include "core/finish/MeshFinish.h"
#include "core/geometry/MeshBuilder.h"
#include "debris/DebrisEmitPiece.h"
#include "debris/PiecePoses.h"

#include <vector>

/// The pieces of one debris type, and the one mesh that those of them in view make together.
class DebrisEmitGroup : public MeshBuilder {
public:
    /// Pieces come in the order of their release.
    void appendPiece(DebrisEmitPiece piece) { m_pieces.push_back(std::move(piece)); }
    void clearPieces();
    const std::vector<DebrisEmitPiece>& pieces() const { return m_pieces; }

    /// Fills the builder with the pieces that are released by `timeLimit`, have a pose and are not hidden. Their
    /// normals turn with them.
    void buildMesh(const PiecePoses& poses, double timeLimit);

    /// The pieces of the last build, as indices into `pieces`. Their polygons follow one another in the mesh.
    const std::vector<unsigned>& shownPieces() const { return m_shown; }

    /// Sets the mesh on an output; a placeholder if there is nothing to show and `mustNotBeEmpty`.
    MObject writeMesh(const MDataHandle& output, const MeshFinish& finish, bool mustNotBeEmpty);
    /// The reference mesh does not move, so it is made anew only when other pieces are shown or the finish differs.
    void writeRefMesh(MDataHandle output, const MeshFinish& finish);
    /// The mesh of the last build with its UVs, whether or not an output shows it.
    MObject currentMesh();

private:
    std::vector<unsigned> piecesInView(const PiecePoses& poses, double timeLimit) const;
    void buildTopology();
    void placePieces(const PiecePoses& poses);
    void clearMesh();
    /// The normals of the pieces in view before they were turned.
    MVectorArray restNormals() const;
    void finishMesh(const MObject& mesh, const MeshFinish& finish, const MVectorArray& normals);

    std::vector<DebrisEmitPiece> m_pieces;
    std::vector<unsigned> m_shown;
    MeshFinish m_refMeshFinish;
};
