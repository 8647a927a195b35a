#pragma once

using float2 = float[2];
using float3 = float[3];
using double2 = double[2];
using double3 = double[3];
using int2 = int[2];
using int3 = int[3];

#define MAYA_API_VERSION 200800
