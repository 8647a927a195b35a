#pragma once

#include "slab/SlabGrid.h"
#include "slab/SlabOptions.h"

#include <maya/MFloatPoint.h>
#include <maya/MPoint.h>
#include <maya/MVector.h>

class Surface;

/// The surfaces that drive a slab, borrowed from its node: the source, where the slab rests, and the layers that a
/// blast has moved away from it. The last three may be missing.
struct SlabLayers {
    const Surface* source = nullptr;
    const Surface* deform = nullptr;
    const Surface* pressure = nullptr;
    const Surface* secondary = nullptr;
    const Surface* cracks = nullptr;

    /// The layer that an option names, or the deform layer when that one is missing.
    const Surface& control(SlabTensileOption option) const;
    const Surface& control(TopoBlendControl option) const;

    /// How far a layer has moved from the source surface.
    double deltaAt(const Surface& layer, SlabUV uv) const;

    /// Whether a layer has made either diagonal of a parameter box longer or shorter by more than `tolerance`.
    bool isBoxStretched(const Surface& layer, SlabUV low, SlabUV high, double tolerance) const;
};

/// In the surface's object space.
MPoint pointAt(const Surface& surface, SlabUV uv);
MVector normalAt(const Surface& surface, SlabUV uv);

MFloatPoint worldPointAt(const Surface& surface, SlabUV uv);

SlabRange parameterRangeOf(const Surface& surface);
