#pragma once

#include "core/geometry/DebrisMeshBuilder.h"
#include "sweep/mesh/SweepPiece.h"
#include "sweep/mesh/SweepVertices.h"

#include <maya/MIntArray.h>
#include <maya/MPoint.h>

#include <vector>

/// Holds a sweep's pieces, and makes the output mesh of those that are still attached. In the arrays that it
/// inherits, `refPoints` are the points as they were at the cut and `faceValues` the faces' kinds.
class SweepMeshBuilder : public DebrisMeshBuilder {
public:
    /// Starts over with freshly cut pieces and the vertices that they were cut from.
    void resetPieces(std::vector<SweepPiece> cutPieces, SweepVertices cutVertices);

    /// Copies one piece into `mesh` as it is now, with its own points and UVs.
    void copyPiece(const SweepPiece& piece, DebrisMeshBuilder& mesh);

    /// Shows the cut caps whose neighbour has gone.
    void markExposedCaps();

    /// Fills the inherited arrays. Neighbouring pieces share the points of their crack line.
    void buildOutputMesh();

    std::vector<SweepPiece> pieces;
    /// Replaced in every frame.
    SweepVertices vertices;

    /// Per face of the output mesh.
    MIntArray faceIds;
    MIntArray faceExterior;

private:
    void clearOutput();
    void gatherOutputPoints(const SweepPiece& piece);
    void appendOutputFaces(const SweepPiece& piece);
    void copyPieceUVs(const SweepPiece& piece, DebrisMeshBuilder& mesh);

    std::vector<MPoint> m_referencePoints;
    /// Per point of the sweep, its index in the output mesh, or -1.
    std::vector<int> m_outputIndex;
    /// Per UV of the sweep, its index in the piece being copied; all -1 between copies.
    std::vector<int> m_uvRemap;
};
