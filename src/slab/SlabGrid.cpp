#include "slab/SlabGrid.h"

#include <limits>

SlabUV SlabGrid::cellCentre(int x, int y) const
{
    return {range.uStart + du() / 2 + x * du(), range.vStart + dv() / 2 + y * dv()};
}

int SlabGrid::seamlessVertexId(int x, int y) const
{
    return vertexId(range.periodicU && x == width ? 0 : x, range.periodicV && y == height ? 0 : y);
}

SlabUV SlabGrid::paramsAt(double x, double y) const
{
    // The far borders are recognised by their parameters, so rounding must not move them.
    return {x == width ? range.uEnd : du() * x + range.uStart, y == height ? range.vEnd : dv() * y + range.vStart};
}

bool SlabGrid::idsFitAnInt() const
{
    return 3.0 * (width + 1.0) * (height + 1.0) <= std::numeric_limits<int>::max();
}
