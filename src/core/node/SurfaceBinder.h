#pragma once

#include "core/geometry/Surface.h"
#include "core/geometry/SurfaceLayers.h"

#include <maya/MDataBlock.h>
#include <maya/MObject.h>

#include <array>
#include <optional>

/// The models of the source surface and of the layer surfaces that come into a node. The node owns them, and lends
/// them to its effect through `surfaces`.
class SurfaceBinder {
public:
    /// Reads `source` and the first `layerCount` elements, in `DevudLayer` order, of the array `targets`.
    SurfaceBinder(const MObject& source, const MObject& targets, unsigned layerCount);

    /// Reads this evaluation's surfaces into the models, and lends them. At a rebuild the layers connected now become
    /// the ones read until the next; a layer connected later waits for it. A model whose input holds no surface is
    /// dropped until the input has one again.
    SurfaceLayers read(const MObject& node, MDataBlock& block, bool rebuilds);

    SurfaceLayers surfaces() const;

private:
    static void readModel(std::optional<Surface>& model, std::optional<MDataHandle> handle);
    const Surface* layer(DevudLayer layer) const;

    const MObject& m_sourceAttribute;
    const MObject& m_targetsAttribute;
    unsigned m_layerCount = 0;
    std::array<bool, DevudLayerCount> m_isBound{}; ///< connected at the last rebuild
    std::optional<Surface> m_source;
    std::array<std::optional<Surface>, DevudLayerCount> m_layers;
};
