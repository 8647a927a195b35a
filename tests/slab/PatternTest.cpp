/*
 * Checks the two ways to divide a grid into numbered pieces: boxes laid out in bands, and pieces
 * grown from a fracture field until the cracks are closed. Fields and results are written as rows
 * of characters, so that an expected pattern can be read as a picture. growPieces returns an
 * optional, which is empty when the field cannot be divided.
 */
#include "slab/pattern/FracturePattern.h"
#include "slab/pattern/PieceGrowth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

/// One string for each row of cells, from row 0 up.
using Rows = std::vector<std::string>;

Rows rowsOf(const SlabCells& cells)
{
    Rows rows(cells.grid.height);
    for (int y = 0; y < cells.grid.height; ++y) {
        // A piece is shown as one hexadecimal digit, so its number must be below 16.
        for (int x = 0; x < cells.grid.width; ++x)
            rows[y] += cells.at(x, y) < 0 ? 'x' : "0123456789ABCDEF"[cells.at(x, y)];
    }
    return rows;
}

/// '#' is on the piece side, 'x' is trimmed, and anything else is a crack.
FractureField fieldOf(const Rows& rows)
{
    FractureField field;
    field.grid = {{}, static_cast<int>(rows[0].size()), static_cast<int>(rows.size())};
    for (const std::string& row : rows) {
        for (const char cell : row) {
            // A crack cell is neither on the piece side nor trimmed, so both flags are false.
            field.onPieceSide.push_back(cell == '#');
            field.trimmed.push_back(cell == 'x');
        }
    }
    return field;
}

TEST(BoxPattern, WrappedBandsCarryTheirOverhangAndSkipANumberAfterAnExactFit)
{
    EXPECT_EQ(rowsOf(buildBoxPattern({{}, 10, 3}, {4, 2, SlabBoxWrap::None})),
              (Rows{"1111222233", "1111222233", "4444555566"}));
    // Piece 3 has room for 2 of its 4 cells; the other 2 open the next row under the new number 4.
    // That row ends exactly with piece 6, so 7 is skipped and the last row starts at 8.
    EXPECT_EQ(rowsOf(buildBoxPattern({{}, 10, 3}, {4, 1, SlabBoxWrap::AlongU})),
              (Rows{"1111222233", "4455556666", "88889999AA"}));
    EXPECT_EQ(rowsOf(buildBoxPattern({{}, 3, 3}, {1, 2, SlabBoxWrap::AlongV})), (Rows{"136", "146", "247"}));
}

TEST(PieceGrowth, PiecesCloseTheCracksInStepAndTheEarlierTakesATie)
{
    const std::optional<SlabCells> cells = growPieces(fieldOf({"##.....##", "##.....##", "xxxxxxxxx"}));
    ASSERT_TRUE(cells);
    // Each piece takes two of the five crack cells, and the middle one, reached by both at once,
    // goes to piece 1.
    EXPECT_EQ(rowsOf(*cells), (Rows{"111112222", "111112222", "xxxxxxxxx"}));
    EXPECT_EQ(cells->nextPiece, 3);
}

TEST(PieceGrowth, AfterFiftyRingsAPieceRunsOnTowardsLaterCells)
{
    // Each piece has taken 50 cells of the crack; the first then sweeps all but the one that the second has claimed.
    const std::optional<SlabCells> cells = growPieces(fieldOf({"#" + std::string(200, '.') + "#"}));
    ASSERT_TRUE(cells);
    // Piece 2 ends with its own cell, 50 from the rings and the claimed one, which makes 52 of
    // 202.
    EXPECT_EQ(std::ranges::count(cells->numbers, 2), 52);
}

TEST(PieceGrowth, GivesUpWithoutTwoPiecesOrWithCellsOutOfReach)
{
    // The rows have no piece, one piece, and two pieces with crack cells cut off behind a trimmed
    // cell.
    for (const std::string row : {"......", "##....", "#.#x.."})
        EXPECT_FALSE(growPieces(fieldOf({row}))) << row;
}

TEST(PieceGrowth, FourCellsDissolveAndFiveStay)
{
    // Size counts after the crack is closed: 3 + 1 = 4 cells dissolve into the neighbour, while 4
    // + 1 = 5 stay.
    EXPECT_EQ(rowsOf(*growPieces(fieldOf({"#####..###"}))), Rows{"1111111111"});
    EXPECT_EQ(rowsOf(*growPieces(fieldOf({"#####..####"}))), Rows{"11111122222"});
}

TEST(PieceGrowth, ASizeGroupCarriesAPieceAcrossACrack)
{
    FractureField field = fieldOf({"###.###..####"});
    EXPECT_EQ(growPieces(field)->nextPiece, 4);
    // There is one group for each cell. Cells 2 and 3 share group 3, so piece 1 crosses the crack
    // at cell 3 and takes in the next three cells; with one cell of the wider crack it has 8.
    field.sizeGroups = {1, 2, 3, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_EQ(rowsOf(*growPieces(field)), Rows{"1111111122222"});
}

TEST(PieceGrowth, AHugePieceDoesNotExhaustTheStack)
{
    Rows rows(1000, std::string(1000, '#'));
    rows[990] = std::string(1000, '.');
    // Piece 1 has the 990 rows before the crack and wins the tie for the crack row: 991 * 1000
    // cells.
    EXPECT_EQ(growPieces(fieldOf(rows))->countCells()[1], 991'000);
}

} // namespace
