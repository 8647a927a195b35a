#include "slab/outline/PieceOutline.h"

#include <algorithm>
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

/// A smaller piece might vanish if its corners were cut.
constexpr int fewestCellsForNotch = 5;

class Simplifier {
public:
    Simplifier(const std::vector<PieceOutline>& outlines, const SlabCells& cells)
        : m_cells(cells), m_grid(cells.grid), m_pieceSizes(cells.countCells()), m_useCounts(m_grid.vertexCount(), 0),
          m_skippable(m_grid.vertexCount(), false)
    {
        for (const PieceOutline& outline : outlines) {
            for (const OutlineCorner& corner : outline)
                ++m_useCounts[idOf(corner)];
            // Counted again where the outline closes, which keeps the neighbours from dropping it.
            if (!outline.empty())
                ++m_useCounts[idOf(outline.front())];
        }
    }

    void removeNotches(PieceOutline& outline) const
    {
        std::erase_if(outline, [&](const OutlineCorner& corner) { return mayDrop(corner) && isJunction(corner.at); });
    }

    void markStraightRuns(const PieceOutline& outline, bool optimizeOuterEdges)
    {
        for (std::size_t i = 1; i < outline.size(); ++i) {
            const OutlineCorner& corner = outline[i];
            if ((optimizeOuterEdges || corner.neighbour > 0) && mayDrop(corner) && !isOnSeam(corner.at) &&
                isStraight(outline[i - 1], corner, outline[(i + 1) % outline.size()]))
                m_skippable[idOf(corner)] = true;
        }
    }

    void removeSkippable(PieceOutline& outline) const
    {
        std::erase_if(outline, [&](const OutlineCorner& corner) { return m_skippable[idOf(corner)]; });
    }

private:
    int idOf(const OutlineCorner& corner) const { return m_grid.vertexId(corner.at.x, corner.at.y); }

    /// False where a further outline meets the edge and needs the corner.
    bool mayDrop(const OutlineCorner& corner) const
    {
        return m_useCounts[idOf(corner)] <= (corner.neighbour == SlabCells::trimmed ? 1 : 2);
    }

    /// Whether one cell pokes into another piece here: three of the four cells around the vertex are of one piece.
    bool isJunction(GridCoord at) const
    {
        const std::array around{m_cells.at(at.x - 1, at.y - 1), m_cells.at(at.x - 1, at.y), m_cells.at(at.x, at.y),
                                m_cells.at(at.x, at.y - 1)};
        const auto isLargePiece = [&](int number) {
            return number >= 0 && m_pieceSizes[number] >= fewestCellsForNotch;
        };
        return std::ranges::all_of(around, isLargePiece) &&
               (std::ranges::count(around, around[0]) == 3 || std::ranges::count(around, around[1]) == 3);
    }

    bool isOnFarSeam(GridCoord at) const
    {
        return (m_grid.range.periodicU && at.x == m_grid.width) || (m_grid.range.periodicV && at.y == m_grid.height);
    }

    bool isOnSeam(GridCoord at) const
    {
        return isOnFarSeam(at) || (m_grid.range.periodicU && at.x == 0) || (m_grid.range.periodicV && at.y == 0);
    }

    bool startsOuterEdge(const OutlineCorner& corner) const
    {
        return corner.neighbour == SlabCells::trimmed && !isOnFarSeam(corner.at);
    }

    bool isStraight(const OutlineCorner& before, const OutlineCorner& corner, const OutlineCorner& after) const
    {
        return corner.at + corner.at == before.at + after.at && startsOuterEdge(before) == startsOuterEdge(corner);
    }

    const SlabCells& m_cells;
    const SlabGrid& m_grid;
    std::vector<int> m_pieceSizes;
    /// Per grid vertex, how often an outline passes it.
    std::vector<int> m_useCounts;
    std::vector<bool> m_skippable;
};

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

void simplifyOutlines(std::vector<PieceOutline>& outlines, const SlabCells& cells, bool optimizeOuterEdges)
{
    Simplifier simplifier(outlines, cells);
    for (PieceOutline& outline : outlines) {
        if (!cells.isBoxPattern)
            simplifier.removeNotches(outline);
        simplifier.markStraightRuns(outline, optimizeOuterEdges);
    }
    for (PieceOutline& outline : outlines)
        simplifier.removeSkippable(outline);
}
