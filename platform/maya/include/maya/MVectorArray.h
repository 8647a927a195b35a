/*
 * An array of MVector whose storage, editing and sharing rules come from host::Array.
 */
#pragma once

#include <maya/MVector.h>
#include <maya/detail/Array.h>

class MVectorArray : public host::Array<MVector> {
public:
    using Array::Array;
    MVectorArray() = default;
};
