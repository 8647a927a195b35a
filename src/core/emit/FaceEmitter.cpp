/*
 * Turns one evaluation of an emitter node into a bundle of particle arrays for each connected
 * output. For every output it checks whether the shape is full, resets the random sequence and the
 * texture names at the start time, and then asks the subclass for births. The births are sampled
 * against the textures together, thinned out at random, launched by the subclass and written to
 * parallel arrays. The random sequence is shared by all outputs and carries on from step to step,
 * so the number and order of draws decide the result.
 */
#include "core/emit/FaceEmitter.h"

#include "core/math/Conversions.h"
#include "core/node/ArrayElements.h"
#include "core/node/Connections.h"

#include <maya/MDoubleArray.h>
#include <maya/MFnArrayAttrsData.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MTime.h>
#include <maya/MVectorArray.h>

#include <limits>

namespace {

MObject emptyBundle()
{
    return MFnArrayAttrsData().create();
}

double mean(const MFloatVector& color)
{
    // The sum is made in float and only the division in double, so another order of the terms
    // could change the last bit and tip a comparison with a random threshold.
    return (color.y + color.x + color.z) / 3.0;
}

MTime timeOf(MDataBlock& block, const MObject& array, unsigned output)
{
    // An element that does not exist reads as time 0.
    std::optional<MDataHandle> element = inputElement(block, array, output);
    return element ? element->asTime() : MTime(0.0);
}

MVector colorOf(const EmitterSettings& settings, const MapSampler::Shading* shading, unsigned i)
{
    if (!settings.inheritColor)
        return {0.7, 0.7, 0.7};
    // `i` counts births, not the particles kept, as the shading holds an entry for every birth.
    return toDouble(shading ? shading->colors[i] : settings.particleColor);
}

double opacityOf(const EmitterSettings& settings, const MapSampler::Shading* shading, unsigned i)
{
    if (!settings.inheritOpacity)
        return 1;
    // Without a sampled texture the plain colour's mean serves as opacity, whatever `useLuminance`
    // says.
    double opacity = mean(settings.particleColor);
    // Only the x component of the transparency counts: 0.25 gives an opacity of 0.75, or 0.25 once
    // inverted.
    if (shading)
        opacity = settings.useLuminance ? mean(shading->colors[i]) : 1.0 - shading->transparencies[i].x;
    return settings.invertOpacity ? 1 - opacity : opacity;
}

} // namespace

void FaceEmitter::emitNothing(const MObject& node, MDataBlock& block) const
{
    for (auto& [index, output] : outputElements(block, m_inherited.output)) {
        // An element without a connection gets no data, but is still marked clean.
        if (isElementConnected(node, m_inherited.output, index))
            output.set(emptyBundle());
        output.setClean();
    }
}

void FaceEmitter::fillOutputs(const MObject& node, MDataBlock& block, bool emits)
{
    for (auto& [index, output] : outputElements(block, m_inherited.output)) {
        if (isElementConnected(node, m_inherited.output, index))
            output.set(particlesFor(node, block, index, emits));
        output.setClean();
    }
}

MObject FaceEmitter::particlesFor(const MObject& node, MDataBlock& block, unsigned output, bool emits)
{
    // A shape without an `isFull` element counts as full. A full shape leaves before the start
    // time is looked at, so it resets nothing.
    if (std::optional<MDataHandle> isFull = inputElement(block, m_inherited.isFull, output);
        !isFull || isFull->asBool())
        return emptyBundle();

    EmitterSettings settings = EmitterSettings::read(node, m_inherited, block);
    const MTime now = block.inputValue(m_inherited.currentTime).asTime();
    const MTime start = timeOf(block, m_inherited.startTime, output);
    // This must come before the early return below, which ends the start step itself without
    // particles. Reseeding here restarts the sequence for the other outputs too.
    if (now == start) {
        findTextures(node, settings);
        std::optional<MDataHandle> seed = inputElement(block, m_inherited.seed, output);
        m_random.seed(seed ? seed->asInt() : 0);
        restart(block);
    }

    settings.seconds = timeOf(block, m_inherited.deltaTime, output).as(MTime::kSeconds);
    // `seconds` must be positive from here on, so `births` never sees an empty or backward step.
    if (!emits || now <= start || settings.seconds <= 0 || settings.minDistance > settings.maxDistance)
        return emptyBundle();
    if (std::optional<MDataHandle> factor = inputElement(block, m_inherited.inheritFactor, output))
        settings.inheritFactor = factor->asDouble();

    const std::vector<Birth> born = births(block, settings);
    // Only after `births`, which may turn the direction, and before `launch`, which relies on its
    // length.
    settings.direction.normalize();
    return bundle(born, settings);
}

void FaceEmitter::findTextures(const MObject& node, const EmitterSettings& settings)
{
    const MFnDependencyNode nodeFn(node);
    // A name that is not wanted now keeps its old value; `bundle` looks at the same flags before
    // it uses one.
    if (settings.enableTextureRate)
        m_rateTexture = connectedNodeName(nodeFn.findPlug("textureRate"));
    if (settings.inheritColor || settings.inheritOpacity)
        m_colorTexture = connectedNodeName(nodeFn.findPlug("particleColor"));
}

MObject FaceEmitter::bundle(const std::vector<Birth>& births, const EmitterSettings& settings)
{
    // A texture that can no longer be sampled counts as not connected.
    const auto sample = [&](bool isWanted, const MString& texture) -> Shading {
        if (!isWanted || texture.length() == 0 || births.empty())
            return std::nullopt;
        MapSampler sampler;
        // Every birth is added, even those the gate will reject, so that sample `i` belongs to
        // birth `i`.
        for (const Birth& birth : births)
            sampler.add(MPoint(birth.position), birth.u, birth.v);
        return sampler.sample(texture);
    };
    const Shading rates = sample(settings.enableTextureRate, m_rateTexture);
    const Shading colors = sample(settings.inheritColor || settings.inheritOpacity, m_colorTexture);

    MFnArrayAttrsData arrays;
    const MObject data = arrays.create();
    // These arrays refer to the storage inside `data`, so appending to them fills the bundle that
    // is returned.
    MVectorArray position = arrays.vectorArray("position");
    MVectorArray velocity = arrays.vectorArray("velocity");
    MVectorArray color = arrays.vectorArray("rgbPP");
    // When the area is not wanted, this is a detached array: the appends below still work, but
    // their values are dropped.
    MDoubleArray surfaceArea = m_writesSurfaceArea ? arrays.doubleArray("surfaceArea") : MDoubleArray();
    MDoubleArray opacity = arrays.doubleArray("opacityPP");
    MDoubleArray parentU = arrays.doubleArray("parentU");
    MDoubleArray parentV = arrays.doubleArray("parentV");
    for (unsigned i = 0; i < births.size(); ++i) {
        // The gate draws before `launch` does, and a rejected birth is never launched. Past this
        // point each array gets exactly one entry, which keeps them the same length.
        if (!passesTextureGate(rates ? rates->colors[i] : settings.textureRate, settings))
            continue;
        const Flight flight = launch(births[i], settings);
        position.append(flight.position);
        velocity.append(flight.velocity);
        color.append(colorOf(settings, colors ? &*colors : nullptr, i));
        surfaceArea.append(births[i].surfaceArea);
        opacity.append(opacityOf(settings, colors ? &*colors : nullptr, i));
        parentU.append(births[i].u);
        parentV.append(births[i].v);
    }
    return data;
}

bool FaceEmitter::passesTextureGate(const MFloatVector& rate, const EmitterSettings& settings)
{
    if (!settings.enableTextureRate)
        return true;
    // No number is drawn when the texture rate is off, so that switch also shifts all later draws.
    // For a mean of 0.25, a draw of 0.1 passes normally and a draw of 0.6 passes with
    // `emitFromDark`.
    const double threshold = m_random.next();
    return settings.emitFromDark ? mean(rate) < threshold : threshold < mean(rate);
}

int FaceEmitter::particleCount(double expected)
{
    // The cast truncates, so 2.4 becomes 2.9 and then 2, while 2.5 becomes 3. The range is tested
    // first because casting a double that no int can hold is undefined; a NaN fails the test as
    // well and gives 0.
    return std::abs(expected + 0.5) < std::numeric_limits<int>::max() ? static_cast<int>(expected + 0.5) : 0;
}
