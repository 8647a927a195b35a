#pragma once

#include <maya/MDoubleArray.h>

/// Tolerances of the closest-point searches, in centimetres.
constexpr double coarseSearchTolerance = 0.1;
constexpr double fineSearchTolerance = 0.001;

/// `degree` copies of each end, with evenly spaced knots between them.
MDoubleArray uniformKnots(int spans, int degree, double start, double end);

/// The index of the knot at which the span that holds `parameter` begins. A parameter on a knot counts to the span
/// that ends there.
template <class KnotAt>
int findSpan(int degree, int knotCount, const KnotAt& knotAt, double parameter)
{
    int index = degree;
    while (index < knotCount && knotAt(unsigned(index)) < parameter)
        ++index;
    return index - 1;
}

/// Hands back a result that the caller may not have asked for.
template <class T>
void storeIfWanted(T* target, T value)
{
    if (target)
        *target = value;
}
