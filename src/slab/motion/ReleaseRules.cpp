#include "slab/motion/ReleaseRules.h"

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

} // namespace

bool shouldRelease(SlabPiece& piece, const MPoint& centre, const RockSettings& settings, const SlabLayers& layers)
{
    // A piece that an animated map holds is still measured, so that it leaves at the right speed once it is free.
    const bool stuckForGood = piece.stickyFlag && settings.stickyRegion.option != SlabRegionOption::AnimatedMap;
    if (stuckForGood || !settings.release.enabled)
        return false;

    piece.distance.current = releaseDistance(piece, centre, settings.release, layers);
    if (!settings.wedges.followSecondaryLayer)
        piece.secondaryDistance.current = piece.distance.current;
    return !piece.stickyFlag && (piece.releaseFlag || snaps(piece, settings.release, layers));
}
