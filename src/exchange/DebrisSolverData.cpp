/*
 * Empties request and result together, so that no old entry outlives its count.
 */
#include "exchange/DebrisSolverData.h"

void DebrisSolverData::clear()
{
    count = 0;
    hasPieces = false;
    positions.clear();
    rotations.clear();
    pieceIndices.clear();
    solverFlags.clear();
}
