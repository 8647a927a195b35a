/*
 * Flattens released pieces into parallel arrays, so that many can travel in one value. appendPiece
 * is the way in: it hands the piece to three helpers for motion, rigid body and mesh, which must
 * each add exactly one entry to every per-piece array, or the indices of later pieces no longer
 * match.
 */
#include "exchange/DebrisData.h"

#include "core/geometry/DebrisMeshBuilder.h"
#include "exchange/ArrayRuns.h"

namespace {

// The source must hold at least `count` entries; no length is checked here.
template <class Array>
void appendFirst(Array& target, const Array& source, unsigned count)
{
    appendRun(target, source, 0, count);
}

// Gives the length of a flat index list from its per-polygon counts: counts of 4, 4 and 3 make 11
// indices.
unsigned sumOfFirst(const MIntArray& counts, unsigned count)
{
    unsigned sum = 0;
    for (unsigned i = 0; i < count; ++i)
        sum += counts[i];
    return sum;
}

} // namespace

void DebrisData::appendPiece(const ReleasedPiece& piece, const DebrisMeshBuilder& mesh)
{
    pieceU.append(piece.pieceU);
    pieceV.append(piece.pieceV);
    debrisTypes.push_back(piece.debrisType);
    sourceMatrix = piece.sourceMatrix;
    appendMotion(piece);
    appendRigidBody(piece);
    appendMesh(mesh);
    ++count;
}

MStatus DebrisData::clear()
{
    // `sourceMatrix` and `rigid` survive because they belong to DebrisData itself, not to this
    // base.
    static_cast<DebrisArrays&>(*this) = DebrisArrays();
    return MS::kSuccess;
}

void DebrisData::appendMotion(const ReleasedPiece& piece)
{
    startPosition.append(piece.startPosition);
    pivot.append(piece.pivot);
    startVelocity.append(piece.startVelocity);
    rotationStep.append(piece.rotationStep);
    rotationRate.append(piece.rotationRate);

    // The number of particles varies from piece to piece, so a piece's index is not its particles'
    // index. The velocities are copied by the same count and must be as many as the positions.
    const unsigned particleCount = piece.particlePositions.length();
    particleModes.push_back(piece.particleMode);
    appendFirst(particlePositions, piece.particlePositions, particleCount);
    appendFirst(particleVelocities, piece.particleVelocities, particleCount);
    springAxis.append(piece.springAxis);
    // With two end points a piece, those of piece 3 are entries 6 and 7.
    for (const MVector& end : piece.endPoints)
        endPoints.append(end);
}

void DebrisData::appendRigidBody(const ReleasedPiece& piece)
{
    rigid = piece.rigid;
    // Stored as exactly 1, which is the value that `mayBecomeRigid` compares with.
    rigidFlags.append(piece.rigidFlag ? 1 : 0);
    standInOptions.push_back(piece.standInOption);
    boxHalfExtents.append(piece.boxHalfExtents);
    boxRotations.append(piece.boxRotation);
    boxCentres.append(piece.boxCentre);
}

void DebrisData::appendMesh(const DebrisMeshBuilder& mesh)
{
    PieceMesh piece;
    appendFirst(piece.points, mesh.points, mesh.vertexCount);
    appendFirst(piece.restPoints, mesh.refPoints, mesh.vertexCount);
    appendFirst(piece.pointVectors, mesh.vertexVectors, mesh.vertexCount);

    appendFirst(piece.polygonVertexCounts, mesh.polygonCounts, mesh.polygonCount);
    appendFirst(piece.polygonTags, mesh.faceValues, mesh.polygonCount);
    appendFirst(piece.polygonConnects, mesh.polygonConnects, sumOfFirst(mesh.polygonCounts, mesh.polygonCount));

    // For UVs the arrays' own lengths decide, not a counter, and there must be a V for every U.
    const unsigned uvCount = mesh.uValues.length();
    appendFirst(piece.uValues, mesh.uValues, uvCount);
    appendFirst(piece.vValues, mesh.vValues, uvCount);

    const unsigned mappedPolygons = mesh.uvCounts.length();
    appendFirst(piece.polygonUvCounts, mesh.uvCounts, mappedPolygons);
    appendFirst(piece.uvIds, mesh.uvIds, sumOfFirst(mesh.uvCounts, mappedPolygons));
    appendFirst(piece.extraInts, mesh.pieceInts, mesh.pieceInts.length());
    // The mesh is wrapped only when complete, since from here on copies of this value share it.
    pieceMeshes.emplace_back() = std::move(piece);
}
