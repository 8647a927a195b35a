/*
 * Samples the colour and transparency of a named shading output at a list of (u, v) points. The
 * name is resolved to two maps once, before the loop, and each sample then calls both of them.
 * Errors met on the way are thrown inside attempt, whose result is the status returned.
 */
#include "graph/Error.h"
#include "graph/Scene.h"
#include "nodes/shading/Shader.h"

#include <maya/MFloatArray.h>
#include <maya/MFloatMatrix.h>
#include <maya/MFloatVectorArray.h>
#include <maya/MRenderUtil.h>

using namespace host;

namespace {

MFloatVector narrowed(const MVector& color)
{
    return {static_cast<float>(color.x), static_cast<float>(color.y), static_cast<float>(color.z)};
}

struct ShadingMaps {
    ColorMap color;
    ColorMap transparency;
};

/// Throws unless the plug is the colour output of a material or texture.
ShadingMaps mapsOf(const std::string& outputName)
{
    const Plug output = scene().plug(outputName);
    Shader* shader = output.node().as<Shader>();
    ColorMap color = shader ? shader->outputMap(output.attribute()) : nullptr;
    if (!color)
        throw Error(output.name() + " is not the output of a material or texture.");
    // Both maps come from the same shader. If the name given is that of its outTransparency, the
    // first map is the transparency as well, and the colours returned equal the transparencies.
    return {std::move(color), shader->outputMap(output.node().type().attribute("outTransparency"))};
}

} // namespace

// Every texture here lies in (u, v), so the samples' places in space play no part.
MStatus MRenderUtil::sampleShadingNetwork(MString shadingNodeName, int numSamples, bool, bool, MFloatMatrix&,
                                          MFloatPointArray*, MFloatArray* uCoords, MFloatArray* vCoords,
                                          MFloatVectorArray*, MFloatPointArray*, MFloatVectorArray*, MFloatVectorArray*,
                                          MFloatArray*, MFloatVectorArray& resultColors,
                                          MFloatVectorArray& resultTransparencies)
{
    // Emptied before the checks, so that a refused call leaves no results of an earlier one
    // behind.
    resultColors.clear();
    resultTransparencies.clear();
    const auto count = static_cast<unsigned int>(numSamples);
    // A negative count has become a huge unsigned number by now, so the signed value is tested
    // first. Longer coordinate arrays are accepted and their surplus is ignored.
    if (numSamples < 0 || (uCoords && uCoords->length() < count) || (vCoords && vCoords->length() < count))
        return MS::kFailure;

    return attempt([&] {
        const ShadingMaps maps = mapsOf(shadingNodeName.asChar());
        for (unsigned int sample = 0; sample < count; ++sample) {
            // A coordinate array that is not given counts as 0 for all samples: with only uCoords,
            // they lie along the bottom edge.
            const float u = uCoords ? (*uCoords)[sample] : 0;
            const float v = vCoords ? (*vCoords)[sample] : 0;
            resultColors.append(narrowed(maps.color(u, v)));
            resultTransparencies.append(narrowed(maps.transparency(u, v)));
        }
    });
}
