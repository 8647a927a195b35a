#pragma once

#include "NxMeshDesc.h"
#include "NxStream.h"

class NxUserAllocator;
class NxUserOutputStream;

bool NxInitCooking(NxUserAllocator* allocator = nullptr, NxUserOutputStream* outputStream = nullptr);
void NxCloseCooking();

/// Needs NX_CF_COMPUTE_CONVEX. Fails for points that enclose no volume.
bool NxCookConvexMesh(const NxConvexMeshDesc& desc, NxStream& stream);

/// Fails without triangles, or for an index that names no point.
bool NxCookTriangleMesh(const NxTriangleMeshDesc& desc, NxStream& stream);
