#include "sweep/node/SweepGeometry.h"

#include "core/node/ArrayElements.h"
#include "core/node/Connections.h"
#include "sweep/mesh/SweepProfile.h"

#include <maya/MPlug.h>

namespace {

/// Null unless the model holds a surface.
Surface* usable(std::optional<Surface>& model)
{
    return model && model->numPoints() > 0 ? &*model : nullptr;
}

} // namespace

bool SweepGeometry::InputCurve::bind(const MPlug& plug, MDataBlock& block)
{
    model.reset();
    if (!plug.isConnected())
        return false;
    model.emplace(block.inputValue(plug), false);
    cvCount = model->numPoints();
    degree = model->degree;
    return model->numEditPoints() >= 2;
}

bool SweepGeometry::InputCurve::refresh(const MPlug& plug, MDataBlock& block)
{
    if (!plug.isConnected())
        return false;
    model->readHandle(block.inputValue(plug));
    return model->numPoints() == cvCount && model->degree == degree;
}

bool SweepGeometry::bind(const MObject& node, MDataBlock& block)
{
    source.emplace(block.inputValue(SourceCG), false);
    for (unsigned layer = 0; layer < LayerCount; ++layer) {
        layers[layer].reset();
        if (!isElementConnected(node, TargetCG, layer))
            continue;
        if (const std::optional<MDataHandle> handle = inputElement(block, TargetCG, layer))
            layers[layer].emplace(*handle, false);
    }

    return MPlug(node, SourceCG).isConnected() && hasSurfaces() && rail.bind(MPlug(node, InCurve), block) &&
           profile.bind(MPlug(node, InProfile), block) && SweepProfile::outlineOf(*profile.model).pointCount >= 2;
}

bool SweepGeometry::refreshInputs(const MObject& node, MDataBlock& block)
{
    if (!rail.refresh(MPlug(node, InCurve), block) || !profile.refresh(MPlug(node, InProfile), block))
        return false;

    source->readHandle(block.inputValue(SourceCG));
    for (unsigned layer = 0; layer < LayerCount; ++layer) {
        if (!layers[layer])
            continue;
        if (const std::optional<MDataHandle> handle = inputElement(block, TargetCG, layer))
            layers[layer]->readHandle(*handle);
        else
            layers[layer].reset();
    }
    return hasSurfaces();
}

bool SweepGeometry::hasSurfaces()
{
    return usable(source) && usable(layers[Deform]);
}

SweepModels SweepGeometry::models()
{
    return {.rail = &*rail.model,
            .profile = &*profile.model,
            .source = usable(source),
            .deform = usable(layers[Deform]),
            .pressure = usable(layers[Pressure]),
            .secondary = usable(layers[Secondary])};
}
