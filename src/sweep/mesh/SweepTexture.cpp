/*
 * Turns lengths along the rail and around the profile into u and v, stores them per section and
 * per profile slot, and pairs them up again on request. computeTextureCoordinates must run before
 * ringUVs, which only reads the stored lists. The spacing helpers also write the derived length or
 * step back into the axis settings.
 */
#include "sweep/mesh/SweepTexture.h"

namespace {

/// What the step attribute shows while the coordinates do not follow the true lengths.
constexpr float unevenStep = 0.2f;

/// For each point, the length of the polyline up to it.
std::vector<float> distancesAlong(std::span<const MPoint> points)
{
    std::vector<float> distances{0.0f};
    for (size_t index = 1; index < points.size(); ++index)
        distances.push_back(distances.back() + static_cast<float>(points[index].distanceTo(points[index - 1])));
    return distances;
}

// With distances 0, 1 and 4, length 2 and offset 0.5, the coordinates are 0.5, 1 and 2.5, and the
// step becomes 0.5. When the total is 0, every coordinate equals the offset. `count` may not
// exceed the number of distances.
std::vector<float> spaceByDistance(const std::vector<float>& distances, size_t count, SweepTextureAxis& axis)
{
    const float total = distances.back();
    if (axis.lengthFromStep)
        axis.length = total * axis.step;
    else
        axis.step = quotientOrZero(axis.length, total);

    std::vector<float> coordinates;
    for (size_t index = 0; index < count; ++index)
        coordinates.push_back(quotientOrZero(distances[index], total) * axis.length + axis.offset);
    return coordinates;
}

// Five entries lie at 0, 0.25, 0.5, 0.75 and 1 times the length. It needs a count of at least two,
// as it divides by count - 1, and it uses the length as given, even with lengthFromStep set.
std::vector<float> spaceByIndex(size_t count, SweepTextureAxis& axis)
{
    axis.step = unevenStep;

    std::vector<float> coordinates;
    for (size_t index = 0; index < count; ++index)
        coordinates.push_back(static_cast<float>(index) / static_cast<float>(count - 1) * axis.length + axis.offset);
    return coordinates;
}

std::vector<float> space(const std::vector<float>& distances, size_t count, SweepTextureAxis& axis)
{
    return axis.even ? spaceByDistance(distances, count, axis) : spaceByIndex(count, axis);
}

// An offset of 0.5 on a rail of length 10 with texture length 4 shifts u by 0.2; a negative offset
// shifts it back.
std::vector<float> tiltedEndU(const std::vector<double>& offsets, float ringU, double railLength, float textureLength)
{
    std::vector<float> coordinates;
    for (const double offset : offsets)
        coordinates.push_back(static_cast<float>(quotientOrZero(offset, railLength) * textureLength + ringU));
    // The seam slot repeats the first point, which gives the list the same size as m_profileV.
    coordinates.push_back(coordinates.front());
    return coordinates;
}

} // namespace

void SweepTexture::computeTextureCoordinates(std::span<const MPoint> spine, std::span<const MPoint> profileCVs,
                                             const SweepRings& rings, SweepTextureSettings& settings)
{
    // The way round is measured over every CV and back to the first, whatever the profile's form.
    std::vector<MPoint> loop(profileCVs.begin(), profileCVs.end());
    loop.push_back(profileCVs.front());
    m_profileV = space(distancesAlong(loop), rings.ringSize + 1, settings.v);

    const std::vector<float> alongRail = distancesAlong(spine);
    // Must precede the end rows, because it may rewrite settings.u.length, which they are scaled
    // by.
    m_sectionU = space(alongRail, spine.size(), settings.u);
    m_bottomEndU = tiltedEndU(rings.bottomEndOffsets, m_sectionU.front(), alongRail.back(), settings.u.length);
    m_topEndU = tiltedEndU(rings.topEndOffsets, m_sectionU.back(), alongRail.back(), settings.u.length);
}

std::vector<SweepUV> SweepTexture::ringUVs(int section, bool tilted) const
{
    const bool isEnd = section == 0 || section + 1 == static_cast<int>(m_sectionU.size());
    // Middle sections also select the top list here, but isEnd keeps it from being read.
    const std::vector<float>& endU = section == 0 ? m_bottomEndU : m_topEndU;

    std::vector<SweepUV> uvs(m_profileV.size());
    for (size_t slot = 0; slot < uvs.size(); ++slot)
        uvs[slot] = {tilted && isEnd ? endU[slot] : m_sectionU[section], m_profileV[slot]};
    return uvs;
}
