/*
 * Checks how the outlines of pieces are traced on a grid of cells, simplified and filled with
 * faces. Small grids are written as strings and turned into SlabCells; traceOutlines gives one
 * outline for each piece number, and simplifyOutlines then changes them all in place. The layer
 * tests skip these steps and hand buildQuadLayer an outline made by hand.
 */
#include "slab/outline/FlatLayer.h"
#include "slab/outline/PieceOutline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Corners = std::vector<std::pair<int, int>>;

/// One string for each row, from row 0 up: digits are pieces and 'x' is trimmed.
SlabCells cellsOf(const std::vector<std::string>& rows)
{
    SlabCells cells;
    // The first row sets the width, so there must be at least one row and all must be equally
    // long.
    cells.grid = {{}, static_cast<int>(rows[0].size()), static_cast<int>(rows.size())};
    for (const std::string& row : rows) {
        for (const char cell : row)
            cells.numbers.push_back(cell == 'x' ? SlabCells::trimmed : cell - '0');
    }
    // Trimmed cells do not raise the maximum, so this is one more than the highest digit.
    cells.nextPiece = std::ranges::max(cells.numbers) + 1;
    return cells;
}

Corners cornersOf(const PieceOutline& outline)
{
    Corners corners;
    for (const OutlineCorner& corner : outline)
        corners.emplace_back(corner.at.x, corner.at.y);
    return corners;
}

// The neighbour stored with a corner is the one across the edge that starts there.
std::vector<int> neighboursOf(const PieceOutline& outline)
{
    std::vector<int> neighbours;
    for (const OutlineCorner& corner : outline)
        neighbours.push_back(corner.neighbour);
    return neighbours;
}

Corners simplified(const SlabCells& cells, int piece, bool optimizeOuterEdges = true)
{
    // All outlines are simplified together, though only one is returned, since neighbours have to
    // agree on the edge they share.
    std::vector<PieceOutline> outlines = traceOutlines(cells);
    simplifyOutlines(outlines, cells, optimizeOuterEdges);
    return cornersOf(outlines[piece]);
}

TEST(Outline, RunsCounterClockwiseFromTheFirstCellAndKnowsWhatLiesAcross)
{
    SlabCells cells = cellsOf({"21x", "113"});
    const PieceOutline outline = traceOutlines(cells)[1];
    EXPECT_EQ(cornersOf(outline), (Corners{{1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {1, 1}}));
    // Here -2 stands for the outside of the grid and -1 for a trimmed cell. The second edge, from
    // (2, 0) to (2, 1), has the 'x' on its right.
    EXPECT_EQ(neighboursOf(outline), (std::vector{-2, -1, 3, -2, -2, -2, 2, 2}));

    // On a periodic grid the outside becomes the cell at the opposite border: below (1, 0) lies
    // (1, 1), which is piece 1 itself. The trimmed cell remains -1.
    cells.grid.range.periodicU = cells.grid.range.periodicV = true;
    EXPECT_EQ(neighboursOf(traceOutlines(cells)[1]), (std::vector{1, -1, 3, 1, 2, 3, 2, 2}));
}

TEST(Outline, ClosesHoweverLongItIsAndWhereverItLies)
{
    const SlabCells cells = cellsOf({std::string(10'500, '1') + std::string(1'500, '2')});
    // The piece is 1500 x 1 cells, and its unsimplified outline has a corner at each grid step: 2
    // * (1500 + 1) = 3002.
    EXPECT_EQ(traceOutlines(cells)[2].size(), 3002u);
    EXPECT_EQ(simplified(cells, 2), (Corners{{10'500, 0}, {12'000, 0}, {12'000, 1}, {10'500, 1}}));
}

TEST(Outline, KeepsTheCornersOfAStraightRunOnlyWherePiecesMeetOrOnAnUnoptimisedBorder)
{
    SlabCells cells = cellsOf({"1122", "1133", "1133"});
    cells.isBoxPattern = true;
    // The corner (2, 1) stays on the straight right side because pieces 2 and 3 meet there, while
    // (2, 2) goes because piece 3 lies on both sides of it. Keeping the border's corners below
    // does not bring (2, 2) back.
    EXPECT_EQ(simplified(cells, 1), (Corners{{0, 0}, {2, 0}, {2, 1}, {2, 3}, {0, 3}}));
    EXPECT_EQ(simplified(cells, 1, false),
              (Corners{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}}));
}

TEST(Outline, NeighboursCutAStaircaseIntoTheSameDiagonal)
{
    const SlabCells cells = cellsOf({"11112", "11122", "11222"});
    // The steps from (4, 0) to (2, 3) become one segment. Piece 2 must get the same two ends, or a
    // gap or overlap would open between the pieces.
    EXPECT_EQ(simplified(cells, 1), (Corners{{0, 0}, {4, 0}, {2, 3}, {0, 3}}));
    EXPECT_EQ(simplified(cells, 2), (Corners{{4, 0}, {5, 0}, {5, 3}, {2, 3}}));
}

TEST(QuadLayer, MarchingSquaresFollowTheOutline)
{
    struct Case {
        Corners outline;
        std::size_t vertices, rimPoints;
        int quads, triangles;
    };
    const SlabGrid grid{{.uEnd = 4, .vEnd = 4}, 4, 4};
    // The counts depend on each other: twice the quads plus the triangles equals twice the
    // vertices minus the rim points minus 2. For the last case, 2 * 4 + 3 = 2 * 11 - 9 - 2 = 11.
    for (const Case& expected :
         {Case{{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 9, 8, 4, 0}, Case{{{0, 0}, {2, 0}, {0, 2}}, 6, 6, 1, 2},
          Case{{{0, 0}, {3, 0}, {3, 1}, {0, 2}}, 11, 9, 4, 3}}) {
        PieceOutline outline;
        for (const auto& [x, y] : expected.outline)
            outline.push_back({GridCoord(x, y)});
        const FlatLayer layer = buildQuadLayer(outline, grid);

        EXPECT_EQ(layer.vertices.size(), expected.vertices);
        EXPECT_EQ(layer.rim.size(), expected.rimPoints);
        EXPECT_EQ(std::ranges::count(layer.faceVertexCounts, 4), expected.quads);
        EXPECT_EQ(std::ranges::count(layer.faceVertexCounts, 3), expected.triangles);
    }
}

TEST(QuadLayer, AnEdgeThroughAGridVertexMakesOneVertexThere)
{
    // The long edge passes through the grid vertex (x + 5, 3), where a column and a row crossing
    // coincide. Shifting x varies the rounding there; a second vertex at that place would give
    // more than 52.
    const SlabGrid grid{{.uEnd = 100, .vEnd = 100}, 100, 100};
    const auto vertexCountAt = [&](int x) {
        return buildQuadLayer({{GridCoord(x, 0)}, {GridCoord(x + 10, 0)}, {GridCoord(x, 6)}}, grid).vertices.size();
    };
    // 40 grid vertices lie in or on the triangle, and its long edge crosses 8 columns and 4 rows between them.
    for (int x = 0; x < 90; ++x)
        EXPECT_EQ(vertexCountAt(x), 40u + 8 + 4) << x;
}

} // namespace
