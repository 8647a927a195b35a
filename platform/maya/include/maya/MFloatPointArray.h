/*
 * An array of MFloatPoint whose behaviour comes from host::PointArray.
 */
#pragma once

#include <maya/MFloatPoint.h>
#include <maya/detail/Array.h>

class MFloatPointArray : public host::PointArray<MFloatPoint, float> {
public:
    using PointArray::PointArray;
    MFloatPointArray() = default;
};
