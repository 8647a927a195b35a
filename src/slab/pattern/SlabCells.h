#pragma once

#include "slab/SlabGrid.h"

#include <vector>

/// Which piece each cell of the grid belongs to.
struct SlabCells {
    /// The number of a cell that a trim margin or a trimmed region has taken out of the slab.
    static constexpr int trimmed = -1;
    /// What lies beyond the border of the grid.
    static constexpr int outside = -2;

    SlabGrid grid;
    /// Per cell: a piece number from 1 up, `trimmed`, or 0 for a speck that no piece has taken in.
    std::vector<int> numbers;
    /// One more than the last number handed out. Not every number has cells.
    int nextPiece = 1;
    bool isBoxPattern = false;

    int at(int x, int y) const { return grid.hasCell(x, y) ? numbers[grid.cellIndex(x, y)] : outside; }

    /// The number of cells of each piece number from 0 to `nextPiece`.
    std::vector<int> countCells() const
    {
        std::vector<int> counts(nextPiece + 1, 0);
        for (const int number : numbers) {
            if (number >= 0)
                ++counts[number];
        }
        return counts;
    }
};
