#pragma once

#include "core/geometry/SurfaceLayers.h"
#include "slab/SlabGrid.h"
#include "slab/SlabOptions.h"

#include <maya/MFloatPoint.h>
#include <maya/MPoint.h>
#include <maya/MVector.h>

/// The surfaces that drive a slab, and what the slab asks of them. The last three layers may be missing.
struct SlabLayers : SurfaceLayers {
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
