/*
 * Thins the outlines in two ways: corners at one-cell steps are erased outline by outline, while
 * the midpoints of straight runs are first marked per grid vertex and erased only once every
 * outline has been examined. The marks are shared, so one made from a piece also takes the corner
 * out of its neighbour's outline. How often the outlines pass a vertex decides whether its corner
 * may go.
 */
#include "slab/outline/OutlineSimplification.h"

#include <algorithm>
#include <array>

namespace {

/// A smaller piece might vanish if its corners were cut.
constexpr int fewestCellsForNotch = 5;

class Simplifier {
public:
    Simplifier(const std::vector<PieceOutline>& outlines, const SlabCells& cells)
        : cells(cells), grid(cells.grid), pieceSizes(cells.countCells()), useCounts(grid.vertexCount(), 0),
          skippable(grid.vertexCount(), false)
    {
        for (const PieceOutline& outline : outlines) {
            for (const OutlineCorner& corner : outline)
                ++useCounts[idOf(corner)];
            // Counted again where the outline closes, which keeps the neighbours from dropping it.
            if (!outline.empty())
                ++useCounts[idOf(outline.front())];
        }
    }

    void removeNotches(PieceOutline& outline) const
    {
        std::erase_if(outline, [&](const OutlineCorner& corner) { return mayDrop(corner) && isJunction(corner.at); });
    }

    void markStraightRuns(const PieceOutline& outline, bool optimizeOuterEdges)
    {
        // The first corner is never tested, though it serves as the successor of the last. Marked
        // corners stay in place meanwhile: in a run at x = 0, 1, 2, 3 both 1 and 2 are midpoints,
        // whereas erasing 1 at once would leave 2 off centre between 0 and 3.
        for (std::size_t i = 1; i < outline.size(); ++i) {
            const OutlineCorner& corner = outline[i];
            if ((optimizeOuterEdges || corner.neighbour > 0) && mayDrop(corner) && !isOnSeam(corner.at) &&
                isStraight(outline[i - 1], corner, outline[(i + 1) % outline.size()]))
                skippable[idOf(corner)] = true;
        }
    }

    void removeSkippable(PieceOutline& outline) const
    {
        std::erase_if(outline, [&](const OutlineCorner& corner) { return skippable[idOf(corner)]; });
    }

private:
    int idOf(const OutlineCorner& corner) const { return grid.vertexId(corner.at.x, corner.at.y); }

    /// False where a further outline meets the edge and needs the corner.
    bool mayDrop(const OutlineCorner& corner) const
    {
        // Two pieces sharing an edge give a count of 2; a third one meeting them makes it 3, which
        // keeps the corner.
        return useCounts[idOf(corner)] <= (corner.neighbour == SlabCells::trimmed ? 1 : 2);
    }

    /// Whether one cell pokes into another piece here: three of the four cells around the vertex are of one piece.
    bool isJunction(GridCoord at) const
    {
        const std::array around{cells.at(at.x - 1, at.y - 1), cells.at(at.x - 1, at.y), cells.at(at.x, at.y),
                                cells.at(at.x, at.y - 1)};
        const auto isLargePiece = [&](int number) { return number >= 0 && pieceSizes[number] >= fewestCellsForNotch; };
        // The odd cell can be only one of the first two, so two counts cover all four places: for
        // 7, 4, 4, 4 the first gives 1 and the second 3.
        return std::ranges::all_of(around, isLargePiece) &&
               (std::ranges::count(around, around[0]) == 3 || std::ranges::count(around, around[1]) == 3);
    }

    bool isOnFarSeam(GridCoord at) const
    {
        return (grid.range.periodicU && at.x == grid.width) || (grid.range.periodicV && at.y == grid.height);
    }

    bool isOnSeam(GridCoord at) const
    {
        return isOnFarSeam(at) || (grid.range.periodicU && at.x == 0) || (grid.range.periodicV && at.y == 0);
    }

    bool startsOuterEdge(const OutlineCorner& corner) const
    {
        return corner.neighbour == SlabCells::trimmed && !isOnFarSeam(corner.at);
    }

    bool isStraight(const OutlineCorner& before, const OutlineCorner& corner, const OutlineCorner& after) const
    {
        // Only an exact midpoint passes: (1, 0) between (0, 0) and (3, 0) stays.
        return corner.at + corner.at == before.at + after.at && startsOuterEdge(before) == startsOuterEdge(corner);
    }

    const SlabCells& cells;
    const SlabGrid& grid;
    std::vector<int> pieceSizes;
    /// Per grid vertex, how often an outline passes it.
    std::vector<int> useCounts;
    std::vector<bool> skippable;
};

} // namespace

void simplifyOutlines(std::vector<PieceOutline>& outlines, const SlabCells& cells, bool optimizeOuterEdges)
{
    // Built before any corner is erased, since the use counts are never updated afterwards.
    Simplifier simplifier(outlines, cells);
    for (PieceOutline& outline : outlines) {
        if (!cells.isBoxPattern)
            simplifier.removeNotches(outline);
        simplifier.markStraightRuns(outline, optimizeOuterEdges);
    }
    for (PieceOutline& outline : outlines)
        simplifier.removeSkippable(outline);
}
