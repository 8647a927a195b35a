/*
 * Keeps one model for the source surface and one for each layer, refreshes them from the data
 * block at every `read`, and hands out pointers to those with CVs. Which layers are read is
 * settled at a rebuild and remembered in between, so the first `read` has to be a rebuild for any
 * layer to appear.
 */
#include "core/node/SurfaceBinder.h"

#include "core/node/ArrayElements.h"
#include "core/node/Connections.h"

#include <algorithm>

// Both attributes are kept by reference, so the objects passed in must outlive the binder. A count
// above `DevudLayerCount` is cut down to it, which keeps every index inside the arrays.
SurfaceBinder::SurfaceBinder(const MObject& source, const MObject& targets, unsigned layerCount, MissingSurface missing)
    : m_sourceAttribute(source), m_targetsAttribute(targets), m_layerCount(std::min(layerCount, +DevudLayerCount)),
      m_missing(missing)
{
}

SurfaceLayers SurfaceBinder::read(const MObject& node, MDataBlock& block, bool rebuilds)
{
    if (rebuilds)
        for (unsigned layer = 0; layer < m_layerCount; ++layer)
            m_isBound[layer] = isElementConnected(node, m_targetsAttribute, layer);

    readModel(m_source, block.inputValue(m_sourceAttribute));
    // A layer that is not bound passes no handle, which drops the model it may have had before the
    // rebuild.
    for (unsigned layer = 0; layer < m_layerCount; ++layer)
        readModel(m_layers[layer], m_isBound[layer] ? inputElement(block, m_targetsAttribute, layer) : std::nullopt);
    return surfaces();
}

void SurfaceBinder::readModel(std::optional<Surface>& model, std::optional<MDataHandle> handle) const
{
    // An existing model is read into again rather than replaced. With `Reported`, a null surface
    // still goes on to the model.
    if (!handle || (m_missing == MissingSurface::Skipped && handle->asNurbsSurface().isNull()))
        model.reset();
    else if (model)
        model->readHandle(*handle);
    else
        model.emplace(*handle, false);
}

SurfaceLayers SurfaceBinder::surfaces() const
{
    // The pointers lead into the binder's own models, and a later `read` may drop one of those, so
    // they are not for keeping.
    return {.source = lent(m_source),
            .deform = lent(m_layers[DeformLayer]),
            .pressure = lent(m_layers[PressureLayer]),
            .secondary = lent(m_layers[SecondaryLayer]),
            .cracks = lent(m_layers[CracksLayer])};
}

/// A model of a surface without CVs is kept, but is no surface to work on.
const Surface* SurfaceBinder::lent(const std::optional<Surface>& model)
{
    return model && model->pointCount > 0 ? &*model : nullptr;
}
