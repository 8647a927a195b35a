#pragma once

#include <maya/MIntArray.h>

/// How many entries of each kind one or more pieces take up in flattened mesh arrays. As a running sum it is the place
/// where the next piece begins.
struct PieceCursor {
    unsigned points = 0;
    unsigned polygons = 0;
    unsigned connects = 0;
    unsigned uvs = 0;
    unsigned uvIds = 0;

    PieceCursor& operator+=(const PieceCursor& size)
    {
        points += size.points;
        polygons += size.polygons;
        connects += size.connects;
        uvs += size.uvs;
        uvIds += size.uvIds;
        return *this;
    }

    bool operator==(const PieceCursor&) const = default;
};

/// The sum of `count` entries from `first` on, or of as many of them as there are.
inline unsigned sumOfRun(const MIntArray& values, unsigned first, unsigned count)
{
    unsigned sum = 0;
    for (unsigned i = first; i - first < count && i < values.length(); ++i)
        sum += static_cast<unsigned>(values[i]);
    return sum;
}

/// The size of a piece of a `BakeData` or `BakeFrame` that begins at `at`.
template <class Bake>
PieceCursor sizeOfBakedPiece(const Bake& bake, unsigned piece, const PieceCursor& at)
{
    const auto polygons = static_cast<unsigned>(bake.piecePolygonCounts[piece]);
    return {static_cast<unsigned>(bake.pieceVertexCounts[piece]), polygons,
            sumOfRun(bake.polygonVertexCounts, at.polygons, polygons), static_cast<unsigned>(bake.pieceUVCounts[piece]),
            sumOfRun(bake.polygonUVCounts, at.polygons, polygons)};
}

/// The place behind its last piece.
template <class Bake>
PieceCursor endOfBake(const Bake& bake)
{
    return {bake.points.length(), bake.polygonVertexCounts.length(), bake.polygonConnects.length(),
            bake.uValues.length(), bake.uvIds.length()};
}
