#pragma once

#include <maya/MDistance.h>
#include <maya/MFloatPoint.h>
#include <maya/MFloatPointArray.h>
#include <maya/MFloatVector.h>
#include <maya/MPoint.h>
#include <maya/MPointArray.h>
#include <maya/MVector.h>

#include <algorithm>
#include <cmath>
#include <limits>

/// A cast to int that is defined for every value: it saturates, and NaN gives 0.
inline int truncateToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : int(std::clamp<double>(value, Limits::min(), Limits::max()));
}

inline MFloatPoint toFloat(const MPoint& p)
{
    return MFloatPoint(float(p.x), float(p.y), float(p.z), float(p.w));
}

/// For the mesh calls that every version of Maya has. A mesh keeps its points in single precision anyway.
inline MFloatPointArray toFloat(const MPointArray& points)
{
    MFloatPointArray converted;
    converted.setLength(points.length());
    for (unsigned i = 0; i < points.length(); ++i)
        converted[i] = toFloat(points[i]);
    return converted;
}

inline MFloatVector toFloat(const MVector& v)
{
    return MFloatVector(float(v.x), float(v.y), float(v.z));
}

inline MPoint toDouble(const MFloatPoint& p)
{
    return MPoint(p.x, p.y, p.z, p.w);
}

inline MVector toDouble(const MFloatVector& v)
{
    return MVector(v.x, v.y, v.z);
}

/// A position or an offset in the UI's unit of length, as the user reads and keys it.
inline MVector inUiUnits(const MVector& v)
{
    return {MDistance::internalToUI(v.x), MDistance::internalToUI(v.y), MDistance::internalToUI(v.z)};
}
