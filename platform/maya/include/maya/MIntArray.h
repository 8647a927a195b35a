#pragma once

#include <maya/detail/Array.h>

class MIntArray : public host::NumberArray<int> {
public:
    using NumberArray::NumberArray;
    MIntArray() = default;
};
