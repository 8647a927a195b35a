/*
 * Decides which pieces are rigid, sticky or releasable, and which outline points may crack, by
 * sampling a brightness for each and comparing it with a middle value. The public methods gather
 * the places, sample() gets the values from a constant, a map or an image file, and the results
 * are written back in the same order. The region is passed by reference because a map or file that
 * fails has its option overwritten, which later calls then see.
 */
#include "slab/SlabRegions.h"

#include "core/math/Conversions.h"
#include "core/node/Console.h"
#include "core/node/MapSampler.h"
#include "slab/SlabImage.h"

#include <algorithm>
#include <cstdint>

struct SlabRegions::Kind {
    const char* mapName = ""; ///< in the messages
    const char* fileName = "";
    float marking = 1; ///< a brightness that marks
    bool canAnimate = false;
    // Takes effect at the next sampling; the one that failed returns no values and so marks
    // nothing.
    SlabRegionOption afterMapFailure = SlabRegionOption::None;
};

namespace {

/// The one brightness that is neither bright nor dark.
constexpr float unmarked = 0.5f;

constexpr SlabRegions::Kind rigid{.mapName = "Rigid", .fileName = "Rigid", .afterMapFailure = SlabRegionOption::All};
constexpr SlabRegions::Kind sticky{.mapName = "Sticky", .fileName = "Sticky", .canAnimate = true};
constexpr SlabRegions::Kind release{.mapName = "Release", .fileName = "Release", .canAnimate = true};
// Cracks are marked by dark values, since sampleCracksMap tests for less than the middle where
// flagPieces tests for more. All must therefore supply 0 here, not 1.
constexpr SlabRegions::Kind cracks{.mapName = "cracks", .fileName = "Cracks", .marking = 0};

float brightnessAt(const SlabImage& image, SlabUV normalized)
{
    // On the far border the normalized parameter is 1, which in an image 4 pixels wide would give
    // column 4; the minimum brings it back to 3, the last one.
    const int column = std::min(truncateToInt(normalized.u * image.width), image.width - 1);
    const int row = std::min(truncateToInt(normalized.v * image.height), image.height - 1);
    // Computed in 64 bits, as row times width can exceed an int in a very large image.
    const std::int64_t pixel = std::int64_t{row} * image.width + column;
    if (pixel < 0) {
        printMessage("out of bounds \n");
        return unmarked;
    }
    return image.brightness[pixel];
}

} // namespace

SlabRegions::SlabRegions(SlabPieces& pieces, const Surface& source, const SlabRange& range)
    : m_pieces(pieces), m_source(source), m_range(range)
{
}

void SlabRegions::sampleRigidMap(SlabRegionSource& region) const
{
    flagPieces(region, rigid, &SlabPiece::rigidFlag);
}

void SlabRegions::sampleStickyMap(SlabRegionSource& region) const
{
    flagPieces(region, sticky, &SlabPiece::stickyFlag);
}

void SlabRegions::sampleReleaseMap(SlabRegionSource& region) const
{
    flagPieces(region, release, &SlabPiece::releaseFlag);
}

void SlabRegions::sampleCracksMap(SlabRegionSource& region) const
{
    std::vector<SlabUV> places;
    for (const SlabPiece& piece : livePieces(m_pieces)) {
        for (const SlabOutlinePoint& point : piece.outline)
            places.push_back(point.uv);
    }

    const std::vector<float> samples = sample(region, cracks, places);
    auto brightness = samples.begin();
    // This walk has to match the one that gathered the places, piece by piece and point by point,
    // because the samples carry no index. Nothing in between changes which pieces are live.
    for (SlabPiece& piece : livePieces(m_pieces)) {
        for (int point = 0; point < piece.outlineSize(); ++point)
            piece.outlineCracks.set(point, *brightness++ < unmarked);
    }
}

void SlabRegions::flagPieces(SlabRegionSource& region, const Kind& kind, bool SlabPiece::*flag) const
{
    std::vector<SlabUV> places;
    for (const SlabPiece& piece : livePieces(m_pieces))
        places.push_back(piece.uvCenter);

    const std::vector<float> samples = sample(region, kind, places);
    auto brightness = samples.begin();
    // The comparison is strict, so a place that got the unmarked value clears the flag instead of
    // keeping an earlier one.
    for (SlabPiece& piece : livePieces(m_pieces))
        piece.*flag = *brightness++ > unmarked;
}

/// One brightness for each place, whatever happens.
std::vector<float> SlabRegions::sample(SlabRegionSource& region, const Kind& kind,
                                       const std::vector<SlabUV>& places) const
{
    std::vector<float> samples;
    if (region.option == SlabRegionOption::All)
        samples.assign(places.size(), kind.marking);
    else if (region.option == SlabRegionOption::File)
        samples = sampleFile(region, kind, places);
    else if (region.option == SlabRegionOption::Map ||
             (region.option == SlabRegionOption::AnimatedMap && kind.canAnimate))
        samples = sampleMap(region, kind, places);
    // Fills up whatever is still empty: option None, a failed source, or AnimatedMap for a kind
    // that cannot animate. The callers advance an iterator once per place without checking for the
    // end, so the sizes must agree.
    samples.resize(places.size(), unmarked);
    return samples;
}

std::vector<float> SlabRegions::sampleMap(SlabRegionSource& region, const Kind& kind,
                                          const std::vector<SlabUV>& places) const
{
    // Having no places is not a failure, so it returns before the sampler could report one and
    // change the option.
    if (places.empty())
        return {};

    MapSampler sampler;
    for (const SlabUV place : places) {
        const SlabUV normalized = m_range.normalized(place);
        // The sampler gets both the world position and the normalized parameters. With a range of
        // 2 to 6, a place at u = 3 is passed as 0.25.
        sampler.add(worldPointAt(m_source, place), static_cast<float>(normalized.u), static_cast<float>(normalized.v));
    }
    if (std::optional<std::vector<float>> samples = sampler.sampleBrightness(region.mapName))
        return std::move(*samples);

    printMessage("Error sampling ", kind.mapName, " Map \n");
    region.option = kind.afterMapFailure;
    return {};
}

std::vector<float> SlabRegions::sampleFile(SlabRegionSource& region, const Kind& kind,
                                           const std::vector<SlabUV>& places) const
{
    const std::optional<SlabImage> image = SlabImage::read(region.file);
    if (!image) {
        printMessage("ERROR: Can't open ", kind.fileName, " File: ", region.file, "\n");
        // Unlike a failed map, a failed file turns the region to None for every kind, the rigid
        // one included.
        region.option = SlabRegionOption::None;
        return {};
    }

    std::vector<float> samples;
    samples.reserve(places.size());
    for (const SlabUV place : places)
        samples.push_back(brightnessAt(*image, m_range.normalized(place)));
    return samples;
}
