#pragma once

#include "slab/SlabGrid.h"
#include "slab/outline/PieceOutline.h"

#include <vector>

/// The upper layer of a piece in parameter space, from which its solid is raised.
struct FlatLayer {
    struct RimPoint {
        /// Index into `vertices`; -1 when no face reaches the point, which leaves the piece unusable.
        int vertex = -1;
        /// Names the point slab-wide: pieces that meet here have the same id.
        int sharedId = 0;
        /// The cell number across the edge that starts here.
        int neighbour = 0;
    };

    std::vector<SlabUV> vertices;
    std::vector<int> faceVertexCounts;
    std::vector<int> faceVertices;
    /// The outline, counter-clockwise.
    std::vector<RimPoint> rim;
};

/// The outline itself as a single face.
FlatLayer buildSimpleLayer(const PieceOutline& outline, const SlabGrid& grid);

/// A face for each grid cell within the outline; the cells that it crosses are cut by marching squares.
FlatLayer buildQuadLayer(const PieceOutline& outline, const SlabGrid& grid);
