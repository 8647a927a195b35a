#include "slab/pattern/SizeGroups.h"

#include "slab/SlabLayers.h"

#include <algorithm>

namespace {

/// Per cell, the distance of its centre from that of the cell to its left and of the cell below; 0 where there is none.
struct CellSpacing {
    std::vector<float> left;
    std::vector<float> below;
};

CellSpacing measureSpacing(const SlabGrid& grid, const Surface& source)
{
    CellSpacing spacing;
    std::vector<MFloatPoint> row(grid.width);
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            const MFloatPoint centre = worldPointAt(source, grid.cellCentre(x, y));
            spacing.left.push_back(x > 0 ? centre.distanceTo(row[x - 1]) : 0.0f);
            spacing.below.push_back(y > 0 ? centre.distanceTo(row[x]) : 0.0f);
            row[x] = centre;
        }
    }
    return spacing;
}

/// How many of the `room` cells from `cell` on, `stride` apart, are still free and together stay within `limit`.
int groupExtent(const std::vector<int>& groups, const std::vector<float>& spacing, int cell, int stride, int room,
                float limit)
{
    int extent = 1;
    for (float length = 0; extent < room && groups[cell + extent * stride] == 0; ++extent) {
        length += spacing[cell + extent * stride];
        if (length > limit)
            break;
    }
    return extent;
}

} // namespace

std::vector<int> buildSizeGroups(const SlabGrid& grid, const Surface& source, int percentage)
{
    const CellSpacing spacing = measureSpacing(grid, source);
    const float share = static_cast<float>(percentage) / 100.0f;
    const float limitU = share * std::ranges::max(spacing.left);
    const float limitV = share * std::ranges::max(spacing.below);

    std::vector<int> groups(grid.cellCount(), 0);
    int group = 0;
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            const int cell = grid.cellIndex(x, y);
            if (groups[cell] != 0)
                continue;
            const int width = groupExtent(groups, spacing.left, cell, 1, grid.width - x, limitU);
            const int height = groupExtent(groups, spacing.below, cell, grid.width, grid.height - y, limitV);
            ++group;
            for (int row = y; row < y + height; ++row)
                std::fill_n(groups.begin() + grid.cellIndex(x, row), width, group);
        }
    }
    return groups;
}
