/*
 * Builds clamped knots with `degree` copies at each end: two cubic spans from 0 to 1 give 0 0 0
 * 0.5 1 1 1.
 */
#include "core/geometry/Knots.h"

MDoubleArray uniformKnots(int spans, int degree, double start, double end)
{
    MDoubleArray knots;
    for (int k = 0; k < degree; ++k)
        knots.append(start);
    for (int k = 1; k < spans; ++k)
        knots.append(start + (end - start) / spans * k);
    for (int k = 0; k < degree; ++k)
        knots.append(end);
    return knots;
}
