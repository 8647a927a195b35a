#include "slab/outline/OutlineTracing.h"

#include <array>

namespace {

/// A direction along the grid lines, with the two cells that flank the edge ahead, as offsets from the grid vertex.
struct Heading {
    GridCoord step;
    GridCoord leftCell;
    GridCoord rightCell;
};

/// Each is a left turn from the one before.
const std::array<Heading, 4> headings{{{GridCoord(1, 0), GridCoord(0, 0), GridCoord(0, -1)},
                                       {GridCoord(0, 1), GridCoord(-1, 0), GridCoord(0, 0)},
                                       {GridCoord(-1, 0), GridCoord(-1, -1), GridCoord(-1, 0)},
                                       {GridCoord(0, -1), GridCoord(0, -1), GridCoord(-1, -1)}}};

int numberAcrossSeams(const SlabCells& cells, GridCoord cell)
{
    const SlabGrid& grid = cells.grid;
    return cells.at(grid.range.periodicU ? (cell.x + grid.width) % grid.width : cell.x,
                    grid.range.periodicV ? (cell.y + grid.height) % grid.height : cell.y);
}

/// Walks with the piece on the left. Turning right comes first, so cells that touch only at a corner are taken in.
PieceOutline traceOutline(const SlabCells& cells, int piece, GridCoord start)
{
    const auto inPiece = [&](GridCoord cell) { return cells.at(cell.x, cell.y) == piece; };

    PieceOutline outline;
    GridCoord position = start;
    std::size_t heading = 0;
    do {
        if (inPiece(position + headings[heading].rightCell))
            heading = (heading + 3) % 4;
        else if (!inPiece(position + headings[heading].leftCell))
            heading = (heading + 1) % 4;
        outline.push_back({position, numberAcrossSeams(cells, position + headings[heading].rightCell)});
        position += headings[heading].step;
    } while (!(position == start));
    return outline;
}

} // namespace

std::vector<PieceOutline> traceOutlines(const SlabCells& cells)
{
    std::vector<PieceOutline> outlines(cells.nextPiece + 1);
    for (int y = 0; y < cells.grid.height; ++y) {
        for (int x = 0; x < cells.grid.width; ++x) {
            const int piece = cells.at(x, y);
            if (piece > 0 && outlines[piece].empty())
                outlines[piece] = traceOutline(cells, piece, GridCoord(x, y));
        }
    }
    return outlines;
}
