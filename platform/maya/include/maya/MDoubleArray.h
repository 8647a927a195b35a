/*
 * An array of doubles whose behaviour comes from host::NumberArray.
 */
#pragma once

#include <maya/detail/Array.h>

class MDoubleArray : public host::NumberArray<double> {
public:
    using NumberArray::NumberArray;
    MDoubleArray() = default;
};
