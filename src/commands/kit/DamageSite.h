#pragma once

#include "commands/kit/SceneNode.h"

#include <array>
#include <optional>

/// The parts of a control surface that a slab or a sweep on one of its layers is wired to.
struct DamageSite {
    /// None unless the shape comes from a DevudSurface that has a handler, and its transform has a debris network.
    static std::optional<DamageSite> of(const SceneNode& layerShape);

    SceneNode layerTransform;
    SceneNode sourceShape;           ///< the layer shape itself when the DevudSurface has no source
    std::array<SceneNode, 4> layers; ///< the layer shape, then the first shapes on the other three targets, if any
    SceneNode debrisSolver;
    SceneNode dataHandler;
};
