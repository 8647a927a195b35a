/*
 * Keeps a bake value current without copying everything at each frame: poses are replaced whole,
 * while data fixed at release is only extended.
 */
#include "exchange/BakeData.h"

#include "exchange/ArrayRuns.h"

namespace {

// With 3 entries in the target and 5 in the source, entries 3 and 4 are appended. A shorter source
// replaces the target.
template <class Array>
void appendMissing(Array& target, const Array& source)
{
    if (source.length() >= target.length())
        appendRun(target, source, target.length(), source.length() - target.length());
    else
        target = source;
}

template <class T>
void appendMissing(std::vector<T>& target, const std::vector<T>& source)
{
    if (source.size() >= target.size())
        target.insert(target.end(), source.begin() + static_cast<std::ptrdiff_t>(target.size()), source.end());
    else
        target = source;
}

} // namespace

MStatus BakeData::readASCII(const MArgList& arguments, unsigned&)
{
    return arguments.length() == 0 ? MS::kFailure : MS::kSuccess;
}

// Assigning a fresh base resets every field of that section, including fields added later; members
// of the class itself need their own lines.
void BakeData::clear()
{
    static_cast<BakePieceArrays&>(*this) = BakePieceArrays();
    static_cast<BakeMeshArrays&>(*this) = BakeMeshArrays();
    pieceMeshes.clear();
    meshValid = false;
}

void BakeData::catchUpWith(const BakeData& source)
{
    // Fewer pieces mean that the source has started again, so the old entries can't be kept. This
    // path also copies the mesh section, which the normal one leaves alone.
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
    appendMissing(pieceU, source.pieceU);
    appendMissing(pieceV, source.pieceV);
    appendMissing(pieceVectors, source.pieceVectors);
    appendMissing(pieceMeshes, source.pieceMeshes);
}
