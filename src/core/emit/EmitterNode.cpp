/*
 * Gathers an emitter's attribute values from the data block into one plain struct, so that the
 * emission code needs no further lookups for them.
 */
#include "core/emit/EmitterNode.h"

#include "core/node/Inputs.h"

#include <maya/MFnDependencyNode.h>

// `inheritFactor` and `seconds` keep their 0 here, as they differ between the particle shapes that
// one emitter feeds; the caller fills them in for each output.
EmitterSettings EmitterSettings::read(const MObject& emitter, const EmitterAttributes& inherited, MDataBlock& block)
{
    const Inputs in(block);
    const MFnDependencyNode node(emitter);
    EmitterSettings settings;
    settings.speed = in.number(inherited.speed);
    settings.direction = in.double3(inherited.direction);
    // From here on attributes are found by their names on the node, so the strings must match the
    // long or short names that Maya knows.
    settings.speedRandom = in.number(node.attribute("speedRandom"));
    settings.normalSpeed = in.number(node.attribute("normalSpeed"));
    settings.tangentSpeed = in.number(node.attribute("tangentSpeed"));
    settings.minDistance = in.number(node.attribute("minDistance"));
    settings.maxDistance = in.number(node.attribute("maxDistance"));
    settings.enableTextureRate = in.flag(node.attribute("enableTextureRate"));
    settings.emitFromDark = in.flag(node.attribute("emitFromDark"));
    settings.textureRate = in.float3(node.attribute("textureRate"));
    settings.inheritColor = in.flag(node.attribute("inheritColor"));
    settings.inheritOpacity = in.flag(node.attribute("inheritOpacity"));
    settings.useLuminance = in.flag(node.attribute("useLuminance"));
    settings.invertOpacity = in.flag(node.attribute("invertOpacity"));
    settings.particleColor = in.float3(node.attribute("particleColor"));
    return settings;
}
