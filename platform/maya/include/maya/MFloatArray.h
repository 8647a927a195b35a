/*
 * An array of floats whose behaviour comes from host::NumberArray.
 */
#pragma once

#include <maya/detail/Array.h>

class MFloatArray : public host::NumberArray<float> {
public:
    using NumberArray::NumberArray;
    MFloatArray() = default;
};
