#include "exchange/DebrisData.h"

#include "core/geometry/DebrisMeshBuilder.h"
#include "exchange/ArrayRuns.h"

namespace {

template <class Array>
void appendFirst(Array& target, const Array& source, unsigned count)
{
    appendRun(target, source, 0, count);
}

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

    const unsigned particleCount = piece.particlePositions.length();
    particleModes.push_back(piece.particleMode);
    appendFirst(particlePositions, piece.particlePositions, particleCount);
    appendFirst(particleVelocities, piece.particleVelocities, particleCount);
    springAxis.append(piece.springAxis);
    for (const MVector& end : piece.endPoints)
        endPoints.append(end);
}

void DebrisData::appendRigidBody(const ReleasedPiece& piece)
{
    rigid = piece.rigid;
    rigidFlags.append(piece.rigidFlag ? 1 : 0);
    standInOptions.push_back(piece.standInOption);
    boxHalfExtents.append(piece.boxHalfExtents);
    boxRotations.append(piece.boxRotation);
    boxCentres.append(piece.boxCentre);
}

void DebrisData::appendMesh(const DebrisMeshBuilder& mesh)
{
    pointCounts.append(mesh.vertexCount);
    appendFirst(points, mesh.points, mesh.vertexCount);
    appendFirst(restPoints, mesh.refPoints, mesh.vertexCount);
    appendFirst(pointVectors, mesh.vertexVectors, mesh.vertexCount);

    polygonCounts.append(mesh.polygonCount);
    appendFirst(polygonVertexCounts, mesh.polygonCounts, mesh.polygonCount);
    appendFirst(polygonTags, mesh.faceValues, mesh.polygonCount);
    appendFirst(polygonConnects, mesh.polygonConnects, sumOfFirst(mesh.polygonCounts, mesh.polygonCount));

    const unsigned uvCount = mesh.uValues.length();
    uvCounts.append(static_cast<int>(uvCount));
    appendFirst(uValues, mesh.uValues, uvCount);
    appendFirst(vValues, mesh.vValues, uvCount);

    const unsigned mappedPolygons = mesh.uvCounts.length();
    uvPolygonCounts.append(static_cast<int>(mappedPolygons));
    appendFirst(polygonUvCounts, mesh.uvCounts, mappedPolygons);
    appendFirst(uvIds, mesh.uvIds, sumOfFirst(mesh.uvCounts, mappedPolygons));

    extraCounts.append(static_cast<int>(mesh.pieceInts.length()));
    appendFirst(extraInts, mesh.pieceInts, mesh.pieceInts.length());
}
