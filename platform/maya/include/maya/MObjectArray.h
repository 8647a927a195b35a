/*
 * An array of MObject references that adds nothing to host::Array.
 */
#pragma once

#include <maya/MObject.h>
#include <maya/detail/Array.h>

class MObjectArray : public host::Array<MObject> {
public:
    using Array::Array;
    MObjectArray() = default;
};
