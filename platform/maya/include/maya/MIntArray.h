#pragma once

#include <maya/detail/Array.h>

class MIntArray : public host::Array<int> {
public:
    using Array::Array;
    MIntArray() = default;
    MIntArray(const int source[], unsigned int count) : Array(std::vector<int>(source, source + count)) {}

    MStatus get(int destination[]) const
    {
        for (const int element : itemsOf(*this))
            *destination++ = element;
        return MStatus::kSuccess;
    }
};
