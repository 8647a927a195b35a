/*
 * Collects points and texture coordinates in three parallel arrays and hands them to Maya's
 * shading sampler together. `sampleBrightness` reduces the colors that `sample` returns to one
 * number each. Sampling leaves the arrays as they are, so the same places can be sampled for
 * several nodes.
 */
#include "core/node/MapSampler.h"

#include <maya/MFloatMatrix.h>
#include <maya/MFloatPoint.h>
#include <maya/MFloatVector.h>
#include <maya/MRenderUtil.h>

void MapSampler::add(const MPoint& point, float u, float v)
{
    add(MFloatPoint(float(point.x), float(point.y), float(point.z)), u, v);
}

void MapSampler::add(const MFloatPoint& point, float u, float v)
{
    m_points.append(point);
    m_uValues.append(u);
    m_vValues.append(v);
}

std::optional<MapSampler::Shading> MapSampler::sample(const MString& nodeName)
{
    constexpr bool useShadowMaps = false;
    constexpr bool reuseMaps = false;
    MFloatMatrix camera;
    Shading shading;
    // The points are passed twice, as the sample points and as the reference points. Normals,
    // tangents and filter sizes are left null.
    const MStatus status = MRenderUtil::sampleShadingNetwork(
        nodeName + ".outColor", int(count()), useShadowMaps, reuseMaps, camera, &m_points, &m_uValues, &m_vValues,
        nullptr, &m_points, nullptr, nullptr, nullptr, shading.colors, shading.transparencies);
    // Too few colors count as a failure, because results are indexed by place up to `count()`.
    if (!status || shading.colors.length() < count())
        return std::nullopt;
    return shading;
}

std::optional<std::vector<float>> MapSampler::sampleBrightness(const MString& nodeName)
{
    const std::optional<Shading> shading = sample(nodeName);
    if (!shading)
        return std::nullopt;
    std::vector<float> brightness(count());
    for (unsigned i = 0; i < count(); ++i) {
        const MFloatVector& color = shading->colors[i];
        // A color of 0.9, 0.6, 0.3 gives 0.6. Nothing is clamped, so colors above 1 can give a
        // brightness above 1.
        brightness[i] = (color.x + color.y + color.z) / 3;
    }
    return brightness;
}
