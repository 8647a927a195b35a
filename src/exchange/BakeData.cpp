#include "exchange/BakeData.h"

#include "exchange/ArrayRuns.h"

namespace {

template <class Array>
void appendMissing(Array& target, const Array& source)
{
    if (source.length() >= target.length())
        appendRun(target, source, target.length(), source.length() - target.length());
    else
        target = source;
}

} // namespace

MStatus BakeData::readASCII(const MArgList& arguments, unsigned&)
{
    return arguments.length() == 0 ? MS::kFailure : MS::kSuccess;
}

void BakeData::clear()
{
    static_cast<BakeArrays&>(*this) = BakeArrays();
    meshValid = false;
}

void BakeData::catchUpWith(const BakeData& source)
{
    if (source.pieceCount < pieceCount) {
        *this = source;
        return;
    }
    pieceCount = source.pieceCount;
    piecePositions = source.piecePositions;
    pieceRotations = source.pieceRotations;
    pieceStates = source.pieceStates;

    appendMissing(pieceGroups, source.pieceGroups);
    appendMissing(pieceIds, source.pieceIds);
    appendMissing(pieceTimes, source.pieceTimes);
    appendMissing(pieceVertexCounts, source.pieceVertexCounts);
    appendMissing(piecePolygonCounts, source.piecePolygonCounts);
    appendMissing(pieceUVCounts, source.pieceUVCounts);
    appendMissing(pieceU, source.pieceU);
    appendMissing(pieceV, source.pieceV);
    appendMissing(pieceVectors, source.pieceVectors);

    appendMissing(points, source.points);
    appendMissing(referencePoints, source.referencePoints);
    appendMissing(normals, source.normals);
    appendMissing(polygonVertexCounts, source.polygonVertexCounts);
    appendMissing(polygonConnects, source.polygonConnects);
    appendMissing(polygonInts, source.polygonInts);
    appendMissing(uValues, source.uValues);
    appendMissing(vValues, source.vValues);
    appendMissing(polygonUVCounts, source.polygonUVCounts);
    appendMissing(uvIds, source.uvIds);
}
