#pragma once

#include <maya/MMatrix.h>

#include <algorithm>
#include <vector>

/// What curves and surfaces do alike with their weighted CVs.
namespace host {

/// A blend of CVs in homogeneous coordinates.
struct WeightedSum {
    MVector position;
    double weight = 0;

    void add(double factor, const MPoint& cv) { add(factor * cv.w, WeightedSum{MVector(cv), 1}); }
    void add(double factor, const WeightedSum& other)
    {
        position += other.position * factor;
        weight += other.weight * factor;
    }
};

inline bool havePositiveWeights(const std::vector<MPoint>& cvs)
{
    return std::ranges::all_of(cvs, [](const MPoint& cv) { return cv.w > 0; });
}

/// Moves the position and keeps the weight.
inline MPoint transformedCV(const MPoint& cv, const MMatrix& matrix)
{
    MPoint moved = MPoint(cv.x, cv.y, cv.z) * matrix;
    moved.w = cv.w;
    return moved;
}

inline std::vector<MPoint> transformedCVs(std::vector<MPoint> cvs, const MMatrix& matrix)
{
    for (MPoint& cv : cvs)
        cv = transformedCV(cv, matrix);
    return cvs;
}

} // namespace host
