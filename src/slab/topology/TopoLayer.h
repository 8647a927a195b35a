#pragma once

#include "core/geometry/FaceKind.h"
#include "core/math/RampCurve.h"
#include "slab/SlabOptions.h"

#include <maya/MString.h>

#include <array>

/// A map or an image from which a layer takes its relief: (brightness ^ (1 / gamma) - threshold) * scale + offset.
struct TopoSource {
    TopoOption option = TopoOption::None;
    MString file; ///< upper and lower layer only
    MString mapName;
    double scale = 1;
    double offset = 0;
    double gamma = 1;
    double threshold = 0.5;

    bool operator==(const TopoSource&) const = default;
};

/// The relief of one kind of face. A source that fails, and a mode that needs it, are switched off until the next
/// rebuild.
struct TopoLayer {
    TopoBlendMode blendMode = TopoBlendMode::None;
    /// The layer surface whose distance from the source surface blends from `before` to `after`.
    TopoBlendControl blendControl = TopoBlendControl::Deform;
    TopoSource before;
    TopoSource after;

    // Walls only: a shape across the thickness, from the upper layer (0) to the lower (1).
    bool sampleRamp = false;
    RampCurve ramp;
    float rampScale = 1;

    bool hasRelief() const { return blendMode != TopoBlendMode::None || sampleRamp; }
};

inline constexpr std::array topoLayerKinds{FaceKind::Upper, FaceKind::Lower, FaceKind::InnerSide, FaceKind::OuterSide};

constexpr bool isWallKind(FaceKind kind)
{
    return kind == FaceKind::InnerSide || kind == FaceKind::OuterSide;
}

/// One `T` for each topology layer, named by the kind of face that it displaces.
template <class T>
struct PerTopoLayer {
    T& operator[](FaceKind kind) { return items[static_cast<std::size_t>(kind)]; }
    const T& operator[](FaceKind kind) const { return items[static_cast<std::size_t>(kind)]; }

    std::array<T, topoLayerKinds.size()> items;
};

using TopoLayers = PerTopoLayer<TopoLayer>;
