#pragma once

#include <maya/detail/Array.h>

class MFloatArray : public host::Array<float> {
public:
    using Array::Array;
    MFloatArray() = default;
    MFloatArray(const float source[], unsigned int count) : Array(std::vector<float>(source, source + count)) {}

    MStatus get(float destination[]) const
    {
        for (const float element : itemsOf(*this))
            *destination++ = element;
        return MStatus::kSuccess;
    }
};
