#pragma once

#include <maya/detail/Array.h>

class MDoubleArray : public host::Array<double> {
public:
    using Array::Array;
    MDoubleArray() = default;
    MDoubleArray(const double source[], unsigned int count) : Array(std::vector<double>(source, source + count)) {}

    MStatus get(double destination[]) const
    {
        for (const double element : itemsOf(*this))
            *destination++ = element;
        return MStatus::kSuccess;
    }
};
