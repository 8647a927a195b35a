#pragma once

#include <maya/MPoint.h>
#include <maya/detail/Array.h>

class MPointArray : public host::Array<MPoint> {
public:
    using Array::Array;
    MPointArray() = default;

    using Array::append;
    MStatus append(double x, double y, double z = 0, double w = 1) { return append(MPoint(x, y, z, w)); }

    using Array::set;
    MStatus set(unsigned int index, double x, double y, double z = 0, double w = 1)
    {
        return set(MPoint(x, y, z, w), index);
    }
};
