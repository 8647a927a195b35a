/*
 * Tallies the cells of each piece number, skipping negative markers like `trimmed`.
 */
#include "slab/pattern/SlabCells.h"

std::vector<int> SlabCells::countCells() const
{
    std::vector<int> counts(nextPiece + 1, 0);
    for (const int number : numbers) {
        if (number >= 0)
            ++counts[number];
    }
    return counts;
}
