#pragma once

#include "core/geometry/Surface.h"
#include "core/geometry/SurfaceLayers.h"

#include <maya/MDataBlock.h>
#include <maya/MObject.h>

#include <array>
#include <optional>

/// What a binder does with an input that holds no surface.
enum class MissingSurface {
    Skipped,  ///< makes no model of it
    Reported, ///< makes a model all the same, which prints that it found no surface, and lends none
};

/// The models of the source surface and of the layer surfaces that come into a node. The node owns them, and lends
/// them to its effect through `surfaces`.
class SurfaceBinder {
public:
    /// Reads `source` and the first `layerCount` elements, in `DevudLayer` order, of the array `targets`.
    SurfaceBinder(const MObject& source, const MObject& targets, unsigned layerCount,
                  MissingSurface missing = MissingSurface::Skipped);

    /// Reads this evaluation's surfaces into the models, and lends those that have CVs. At a rebuild the layers
    /// connected now become the ones read until the next; a layer connected later waits for it.
    SurfaceLayers read(const MObject& node, MDataBlock& block, bool rebuilds);

    SurfaceLayers surfaces() const;

private:
    void readModel(std::optional<Surface>& model, std::optional<MDataHandle> handle) const;
    static const Surface* lent(const std::optional<Surface>& model);

    const MObject& m_sourceAttribute;
    const MObject& m_targetsAttribute;
    unsigned m_layerCount = 0;
    MissingSurface m_missing = MissingSurface::Skipped;
    std::array<bool, DevudLayerCount> m_isBound{}; ///< connected at the last rebuild
    std::optional<Surface> m_source;
    std::array<std::optional<Surface>, DevudLayerCount> m_layers;
};
