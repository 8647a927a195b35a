#pragma once

#include "slab/SlabGrid.h"

#include <maya/MVector.h>

class Surface;

/// The way from a surface point to the slab's layers above and below it.
struct LayerOffset {
    MVector direction;
    /// Lengthens the offset at a crease, so that the layers stay parallel to the faces on both sides.
    double factor = 1;
};

/// Finds layer offsets on one surface: its normal, mitred across the creases of a direction of degree 1.
class LayerOffsets {
public:
    LayerOffsets(const Surface& surface, const SlabRange& range);

    LayerOffset offsetDirection(SlabUV uv) const;

private:
    struct Direction {
        double start = 0;
        double end = 1;
        bool linear = false;
        bool closed = false;

        double ahead(double parameter) const;
        double behind(double parameter) const;
    };

    const Surface& m_surface;
    Direction m_u;
    Direction m_v;
};

/// How much longer the bisector between two directions must be to move both by the same distance. Opposite
/// directions have no bisector and give 1.
double mitreFactor(const MVector& a, const MVector& b);
