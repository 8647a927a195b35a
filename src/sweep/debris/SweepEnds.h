#pragma once

#include <maya/MMatrix.h>
#include <maya/MPoint.h>
#include <maya/MVector.h>

/// The two points of a piece or chip at which its pair of particles starts.
struct SweepEnds {
    MPoint bottom;
    MPoint top;

    /// The point that the piece turns about.
    MPoint pivot() const { return MPoint((MVector(bottom) + MVector(top)) / 2.0); }
    SweepEnds operator*(const MMatrix& matrix) const { return {bottom * matrix, top * matrix}; }
};
