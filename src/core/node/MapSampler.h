#pragma once

#include <maya/MFloatArray.h>
#include <maya/MFloatPointArray.h>
#include <maya/MFloatVectorArray.h>
#include <maya/MPoint.h>
#include <maya/MString.h>

#include <optional>
#include <vector>

/// Gathers places on a surface and samples a texture or material at all of them in one call, as setting a shading
/// network up costs far more than a sample does. The results are in the order of the places; there are none when the
/// node cannot be sampled.
class MapSampler {
public:
    struct Shading {
        MFloatVectorArray colors;
        MFloatVectorArray transparencies;
    };

    /// A point in world space, for solid textures, and its texture coordinates.
    void add(const MPoint& point, float u, float v);
    void add(const MFloatPoint& point, float u, float v);

    unsigned count() const { return m_points.length(); }

    /// Samples the node's "outColor".
    std::optional<Shading> sample(const MString& nodeName);

    /// The mean of red, green and blue.
    std::optional<std::vector<float>> sampleBrightness(const MString& nodeName);

private:
    MFloatPointArray m_points;
    MFloatArray m_uValues;
    MFloatArray m_vValues;
};
