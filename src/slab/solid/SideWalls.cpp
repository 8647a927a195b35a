/*
 * Closes the gap between the two layers of a piece with a wall of quads along each outline edge.
 * buildSideWalls first makes room in the arrays, has the side vertices interpolated, then appends
 * two UV strips per outline point and finally the faces that index them. The weights must already
 * be in the piece as sideWeights, because strips and face rows have to match them in number.
 */
#include "slab/solid/SideWalls.h"

#include "slab/pattern/SlabCells.h"

#include <maya/MFloatArray.h>

#include <cmath>

namespace {

/// Room for exactly `count` more entries, where growing by appending could leave up to as many again unused.
template <class Entries>
void reserveMore(Entries& entries, std::size_t count)
{
    entries.reserve(entries.size() + count);
}

/// At right angles to the edge that starts at an outline point, away from the piece.
SlabUV outwardsFrom(const SlabPiece& piece, int edge, double length)
{
    const SlabUV from = piece.outline[edge].uv;
    const SlabUV to = piece.outline[piece.nextOnOutline(edge)].uv;
    const double edgeLength = std::hypot(to.u - from.u, to.v - from.v);
    // A zero-length edge has no direction; its strip collapses onto the point instead of dividing
    // by zero.
    if (edgeLength == 0)
        return {};
    // The edge is turned a quarter to its right, with u to the right and v up, so the outline must
    // run with the piece on its left: from (0, 0) to (1, 0) a length of 0.5 gives (0, -0.5).
    return {(to.v - from.v) / edgeLength * length, (from.u - to.u) / edgeLength * length};
}

/// The UVs down one side of a wall, from the upper layer to the lower.
void appendStrip(SlabPiece& piece, SlabUV top, SlabUV outwards)
{
    const auto append = [&](double weight) {
        piece.uValues.push_back(static_cast<float>(top.u + weight * outwards.u));
        piece.vValues.push_back(static_cast<float>(top.v + weight * outwards.v));
    };
    append(0);
    for (const double weight : piece.sideWeights)
        append(weight);
    append(1);
}

/// Row 0 is the upper layer and the last row the lower.
int vertexInColumn(const SlabPiece& piece, int point, int row)
{
    const int upper = piece.outline[point].vertex;
    // The first and last row reuse the layers' own vertices, so the wall is joined to them; side
    // vertices count from 0, hence row - 1.
    return row == 0 ? upper : row == piece.sideSegments() ? piece.below(upper) : piece.sideVertex(point, row - 1);
}

bool isOnBorder(SlabUV a, SlabUV b, const SlabRange& range)
{
    const auto bothAt = [](double first, double second, double border) {
        // The border is rounded to float because the match is exact: a border of 0.1 equals only a
        // coordinate that was rounded the same way.
        return first == second && first == static_cast<float>(border);
    };
    // A periodic direction joins up at its ends, so an edge there is no border of the slab.
    return (!range.periodicU && (bothAt(a.u, b.u, range.uStart) || bothAt(a.u, b.u, range.uEnd))) ||
           (!range.periodicV && (bothAt(a.v, b.v, range.vStart) || bothAt(a.v, b.v, range.vEnd)));
}

void appendWall(SlabPiece& piece, int edge, int firstStrip, const SlabRange& range)
{
    const int next = piece.nextOnOutline(edge);
    const int stripLength = piece.sideSegments() + 1;
    const int startStrip = firstStrip + edge * stripLength;
    // Strips for walls that start at a point come first, those for walls that end there after
    // them. With 4 points and strips of 3, edge 3 starts at offset 9 and ends with point 0's
    // second strip, at offset 12.
    const int endStrip = firstStrip + (piece.outlineSize() + next) * stripLength;
    const bool outer = piece.outline[edge].neighbour == SlabCells::trimmed ||
                       isOnBorder(piece.outline[edge].uv, piece.outline[next].uv, range);

    for (int row = 0; row < piece.sideSegments(); ++row) {
        piece.faceVertexCounts.push_back(4);
        // The top edge against the outline's direction, then down a row and back; the UV ids below
        // must keep this corner order.
        piece.faceVertices.insert(piece.faceVertices.end(),
                                  {vertexInColumn(piece, next, row), vertexInColumn(piece, edge, row),
                                   vertexInColumn(piece, edge, row + 1), vertexInColumn(piece, next, row + 1)});
        piece.faceUVIds.insert(piece.faceUVIds.end(),
                               {endStrip + row, startStrip + row, startStrip + row + 1, endStrip + row + 1});
        piece.faceKinds.push_back(outer ? FaceKind::OuterSide : FaceKind::InnerSide);
        piece.faceFlags.push_back(outer);
    }
}

} // namespace

std::vector<double> edgeBevelProfile(const SlabSolidSettings& solid)
{
    const bool bevelled = solid.bevelSegments > 0;
    const double bevelStep = bevelled ? solid.bevelOffset / solid.bevelSegments : 0;
    const double edgeStep = (bevelled ? 1 - 2 * solid.bevelOffset : 1) / (solid.edgeSegments + 1);

    std::vector<double> weights;
    double t = 0;
    for (int i = 0; i < solid.bevelSegments; ++i)
        weights.push_back(t += bevelStep);
    for (int i = 0; i < solid.edgeSegments; ++i)
        weights.push_back(t += edgeStep);
    for (int i = 0; i < solid.bevelSegments; ++i)
        weights.push_back(t += i == 0 ? edgeStep : bevelStep);
    return weights;
}

std::vector<double> rampProfile(const TopoLayer& layer)
{
    const MFloatArray& keys = layer.ramp.keyPositions();
    std::vector<double> weights;
    for (unsigned i = 0; i < keys.length(); ++i) {
        // Stopping here relies on ascending keys: 0, 0.25, 0.6, 1 gives 0.25 and 0.6.
        if (keys[i] >= 1)
            break;
        if (keys[i] > 0)
            weights.push_back(keys[i]);
    }
    return weights;
}

std::vector<double> sideProfile(const RockSettings& settings)
{
    switch (settings.solid.profileOption) {
    case SlabProfileOption::OuterRamp:
        return rampProfile(settings.topology[FaceKind::OuterSide]);
    case SlabProfileOption::InnerRamp:
        return rampProfile(settings.topology[FaceKind::InnerSide]);
    default:
        return edgeBevelProfile(settings.solid);
    }
}

void buildSideWalls(SlabPiece& piece, const SlabRange& range, double texThickness)
{
    const int points = piece.outlineSize();
    // A piece keeps its arrays for as long as it is part of the slab, so they are made to measure.
    const std::size_t vertexCount = piece.sideVertex(points, 0);
    const std::size_t wallFaces = std::size_t{static_cast<unsigned>(points)} * piece.sideSegments();
    // 4 points and 3 rows of faces make 12 wall faces and 32 strip entries: two strips per point,
    // each one entry longer than the number of rows.
    const std::size_t stripEntries = 2 * std::size_t{static_cast<unsigned>(points)} * (piece.sideSegments() + 1);
    piece.restPoints.reserve(vertexCount);
    reserveMore(piece.uValues, stripEntries);
    reserveMore(piece.vValues, stripEntries);
    reserveMore(piece.faceVertexCounts, wallFaces);
    reserveMore(piece.faceVertices, 4 * wallFaces);
    reserveMore(piece.faceUVIds, 4 * wallFaces);
    reserveMore(piece.faceKinds, wallFaces);
    reserveMore(piece.faceFlags, wallFaces);

    piece.restPoints.resize(vertexCount);
    piece.interpolateSideVertices();

    // Each outline point has a strip for the wall that starts there and another for the wall that ends there.
    const int firstStrip = static_cast<int>(piece.uValues.size());
    for (int point = 0; point < points; ++point)
        appendStrip(piece, piece.outline[point].uv, outwardsFrom(piece, point, texThickness));
    for (int point = 0; point < points; ++point)
        appendStrip(piece, piece.outline[point].uv, outwardsFrom(piece, piece.previousOnOutline(point), texThickness));

    // Walls follow the layer faces, edge by edge and row by row; lookups through sideFace, as in
    // classifyTopoVertices, count on this order.
    for (int edge = 0; edge < points; ++edge)
        appendWall(piece, edge, firstStrip, range);
}
