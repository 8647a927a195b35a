/*
 * An array of MFloatVector whose behaviour comes from plain host::Array.
 */
#pragma once

#include <maya/MFloatVector.h>
#include <maya/detail/Array.h>

class MFloatVectorArray : public host::Array<MFloatVector> {
public:
    using Array::Array;
    MFloatVectorArray() = default;
};
