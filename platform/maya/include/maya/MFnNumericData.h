#pragma once

#include <maya/MFnData.h>

/// Names the types of numeric attributes.
class MFnNumericData : public MFnData {
public:
    enum Type { kInvalid, kBoolean, kShort, kLong, kInt = kLong, kFloat, k3Float, kDouble, k3Double, kLast };
};
