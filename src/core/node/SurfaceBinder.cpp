#include "core/node/SurfaceBinder.h"

#include "core/node/ArrayElements.h"
#include "core/node/Connections.h"

#include <algorithm>

SurfaceBinder::SurfaceBinder(const MObject& source, const MObject& targets, unsigned layerCount)
    : m_sourceAttribute(source), m_targetsAttribute(targets), m_layerCount(std::min(layerCount, +DevudLayerCount))
{
}

SurfaceLayers SurfaceBinder::read(const MObject& node, MDataBlock& block, bool rebuilds)
{
    if (rebuilds)
        for (unsigned layer = 0; layer < m_layerCount; ++layer)
            m_isBound[layer] = isElementConnected(node, m_targetsAttribute, layer);

    readModel(m_source, block.inputValue(m_sourceAttribute));
    for (unsigned layer = 0; layer < m_layerCount; ++layer)
        readModel(m_layers[layer], m_isBound[layer] ? inputElement(block, m_targetsAttribute, layer) : std::nullopt);
    return surfaces();
}

void SurfaceBinder::readModel(std::optional<Surface>& model, std::optional<MDataHandle> handle)
{
    if (!handle || handle->asNurbsSurface().isNull())
        model.reset();
    else if (model)
        model->readHandle(*handle);
    else
        model.emplace(*handle, false);

    if (model && model->pointCount == 0)
        model.reset();
}

SurfaceLayers SurfaceBinder::surfaces() const
{
    return {.source = m_source ? &*m_source : nullptr,
            .deform = layer(DeformLayer),
            .pressure = layer(PressureLayer),
            .secondary = layer(SecondaryLayer),
            .cracks = layer(CracksLayer)};
}

const Surface* SurfaceBinder::layer(DevudLayer layer) const
{
    return m_layers[layer] ? &*m_layers[layer] : nullptr;
}
