#pragma once

#include <maya/MFloatPoint.h>
#include <maya/detail/Array.h>

class MFloatPointArray : public host::Array<MFloatPoint> {
public:
    using Array::Array;
    MFloatPointArray() = default;

    using Array::append;
    MStatus append(float x, float y, float z = 0, float w = 1) { return append(MFloatPoint(x, y, z, w)); }

    using Array::set;
    MStatus set(unsigned int index, float x, float y, float z = 0, float w = 1)
    {
        return set(MFloatPoint(x, y, z, w), index);
    }
};
