#include "slab/pattern/BoxPattern.h"

#include <algorithm>
#include <cstdint>

namespace {

/// One direction of the grid, so that bands can run along either.
struct Axis {
    int cellCount = 0;
    std::int64_t boxSize = 1;
    int stride = 1; ///< From a cell's index to that of the next cell in this direction.
};

void fillBox(SlabCells& cells, Axis along, std::int64_t start, std::int64_t end, Axis across, std::int64_t band)
{
    const std::int64_t lastAlong = std::min<std::int64_t>(end, along.cellCount);
    const std::int64_t lastAcross = std::min<std::int64_t>(band + across.boxSize, across.cellCount);
    for (std::int64_t b = band; b < lastAcross; ++b) {
        for (std::int64_t a = start; a < lastAlong; ++a)
            cells.numbers[a * along.stride + b * across.stride] = cells.nextPiece;
    }
    ++cells.nextPiece;
}

/// With `wrap`, a band begins with the overhang of the band before; after an exact fit that is an empty box.
void layBands(SlabCells& cells, Axis along, Axis across, bool wrap)
{
    std::int64_t firstSize = along.boxSize;
    for (std::int64_t band = 0; band < across.cellCount; band += across.boxSize) {
        std::int64_t end = 0;
        for (std::int64_t size = firstSize; end < along.cellCount; size = along.boxSize) {
            fillBox(cells, along, end, end + size, across, band);
            end += size;
        }
        if (wrap)
            firstSize = end - along.cellCount;
    }
}

} // namespace

SlabCells buildBoxPattern(const SlabGrid& grid, const SlabBoxSettings& boxes)
{
    SlabCells cells{.grid = grid, .numbers = std::vector<int>(grid.cellCount(), 0), .isBoxPattern = true};
    const Axis u{grid.width, boxes.sizeU, 1};
    const Axis v{grid.height, boxes.sizeV, grid.width};
    switch (boxes.wrap) {
    case SlabBoxWrap::None:
        layBands(cells, u, v, false);
        break;
    case SlabBoxWrap::AlongU:
        layBands(cells, u, v, true);
        break;
    case SlabBoxWrap::AlongV:
        layBands(cells, v, u, true);
        break;
    }
    return cells;
}
