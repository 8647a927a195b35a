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
    m_source.emplace(block.inputValue(SourceCG), false);
    for (unsigned layer = 0; layer < LayerCount; ++layer) {
        m_layers[layer].reset();
        if (!isElementConnected(node, TargetCG, layer))
            continue;
        if (const std::optional<MDataHandle> handle = inputElement(block, TargetCG, layer))
            m_layers[layer].emplace(*handle, false);
    }

    return MPlug(node, SourceCG).isConnected() && hasSurfaces() && m_rail.bind(MPlug(node, InCurve), block) &&
           m_profile.bind(MPlug(node, InProfile), block) && SweepProfile::outlineOf(*m_profile.model).pointCount >= 2;
}

bool SweepGeometry::refreshInputs(const MObject& node, MDataBlock& block)
{
    if (!m_rail.refresh(MPlug(node, InCurve), block) || !m_profile.refresh(MPlug(node, InProfile), block))
        return false;

    m_source->readHandle(block.inputValue(SourceCG));
    for (unsigned layer = 0; layer < LayerCount; ++layer) {
        if (!m_layers[layer])
            continue;
        if (const std::optional<MDataHandle> handle = inputElement(block, TargetCG, layer))
            m_layers[layer]->readHandle(*handle);
        else
            m_layers[layer].reset();
    }
    return hasSurfaces();
}

bool SweepGeometry::hasSurfaces()
{
    return usable(m_source) && usable(m_layers[Deform]);
}

SweepModels SweepGeometry::models()
{
    return {.rail = &*m_rail.model,
            .profile = &*m_profile.model,
            .source = usable(m_source),
            .deform = usable(m_layers[Deform]),
            .pressure = usable(m_layers[Pressure]),
            .secondary = usable(m_layers[Secondary])};
}
