#pragma once

#define MAYA_API_VERSION 200800

using short2 = short[2];
using short3 = short[3];
using int2 = int[2];
using int3 = int[3];
using long2 = int[2];
using long3 = int[3];
using float2 = float[2];
using float3 = float[3];
using double2 = double[2];
using double3 = double[3];
using double4 = double[4];

/// The coordinate system that a query or an edit is meant in.
class MSpace {
public:
    enum Space { kInvalid = 0, kTransform, kPreTransform, kPostTransform, kWorld, kObject = kPreTransform };
};
