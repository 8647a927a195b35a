/*
 * Turns a piece's outline into a layer made of a single polygon, in which a corner has the same
 * index as vertex, face corner and rim entry.
 */
#include "slab/outline/FlatLayer.h"

FlatLayer buildSimpleLayer(const PieceOutline& outline, const SlabGrid& grid)
{
    FlatLayer layer;
    for (const auto& [at, neighbour] : outline) {
        const int vertex = static_cast<int>(layer.vertices.size());
        layer.vertices.push_back(grid.paramsAt(at.x, at.y));
        layer.faceVertices.push_back(vertex);
        layer.rim.push_back({vertex, grid.seamlessVertexId(at.x, at.y), neighbour});
    }
    layer.faceVertexCounts = {static_cast<int>(outline.size())};
    return layer;
}
