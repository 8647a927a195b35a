#include "slab/motion/PieceRelease.h"

#include <algorithm>

namespace {

double maxPieceDelta(const SlabPiece& piece, const Surface& control, const SlabLayers& layers)
{
    double largest = 0;
    for (const SlabOutlinePoint& point : piece.outline)
        largest = std::max(largest, layers.deltaAt(control, point.uv));
    return largest;
}

double releaseDistance(const SlabPiece& piece, const MPoint& centre, const SlabReleaseSettings& release,
                       const SlabLayers& layers)
{
    const Surface& control = layers.control(release.tensileOption);
    if (release.edgeDelta)
        return maxPieceDelta(piece, control, layers);
    if (&control == layers.deform)
        return centre.distanceTo(pointAt(*layers.source, piece.uvCenter));
    return layers.deltaAt(control, piece.uvCenter);
}

bool snaps(const SlabPiece& piece, const SlabReleaseSettings& release, const SlabLayers& layers)
{
    switch (release.snapOption) {
    case SlabSnapOption::TangentDelta:
        return layers.isBoxStretched(layers.control(release.tensileOption), piece.uvMin, piece.uvMax, release.tensile);
    case SlabSnapOption::ReleaseMapOnly:
        return false;
    default:
        return piece.distance.current > release.tensile;
    }
}

/// Whether the release rules look at a piece at all. One that an animated map holds is still measured, so that it
/// leaves at the right speed once it is free.
bool isWatched(const SlabPiece& piece, const RockSettings& settings)
{
    const bool stuckForGood = piece.stickyFlag && settings.stickyRegion.option != SlabRegionOption::AnimatedMap;
    return !stuckForGood && settings.release.enabled;
}

bool facesDetachedPiece(const SlabOutlinePoint& point, const SlabPieces& pieces)
{
    return point.neighbour > 0 && pieces[point.neighbour].detached;
}

void openEdge(SlabPiece& piece, int edge)
{
    piece.openWall(edge);
    piece.unshare(edge);
}

} // namespace

void measureReleaseDistance(SlabPiece& piece, const MPoint& centre, const RockSettings& settings,
                            const SlabLayers& layers)
{
    if (!isWatched(piece, settings))
        return;
    piece.distance.current = releaseDistance(piece, centre, settings.release, layers);
    if (!settings.secondaryDebris.fromSecondaryLayer)
        piece.secondaryDistance.current = piece.distance.current;
}

bool shouldRelease(const SlabPiece& piece, const RockSettings& settings, const SlabLayers& layers)
{
    return isWatched(piece, settings) && !piece.stickyFlag &&
           (piece.releaseFlag || snaps(piece, settings.release, layers));
}

void unshareEdges(SlabPieces& pieces)
{
    for (SlabPiece& piece : livePieces(pieces)) {
        for (int edge = 0; edge < piece.outlineSize(); ++edge) {
            if (piece.outlineCracks.test(edge) && (piece.detached || facesDetachedPiece(piece.outline[edge], pieces)))
                openEdge(piece, edge);
        }
    }
}

void unshareSoftEdges(SlabPieces& pieces, const SlabLayers& layers, double sharedTensile)
{
    for (SlabPiece& piece : livePieces(pieces)) {
        for (int edge = 0; edge < piece.outlineSize(); ++edge) {
            const SlabOutlinePoint& point = piece.outline[edge];
            if (facesDetachedPiece(point, pieces))
                openEdge(piece, edge);
            if (piece.outlineCracks.test(edge) && layers.deltaAt(*layers.deform, point.uv) >= sharedTensile) {
                openEdge(piece, edge);
                piece.openWall(piece.nextOnOutline(edge));
                piece.openWall(piece.previousOnOutline(edge));
            }
        }
    }
}
