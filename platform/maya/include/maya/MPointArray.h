/*
 * An array of MPoint built on host::PointArray with double as its scalar.
 */
#pragma once

#include <maya/MPoint.h>
#include <maya/detail/Array.h>

class MPointArray : public host::PointArray<MPoint, double> {
public:
    using PointArray::PointArray;
    MPointArray() = default;
};
