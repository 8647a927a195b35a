#pragma once

#include "NxMath.h"

enum NxConvexFlags { NX_CF_COMPUTE_CONVEX = 4 };
enum NxHeightFieldAxis { NX_X, NX_Y, NX_Z, NX_NOT_HEIGHTFIELD = 0xff };

/// Borrowed points (three floats each) and triangles (three 32-bit indices each).
struct NxSimpleTriangleMesh {
    NxU32 numVertices = 0;
    NxU32 numTriangles = 0;
    NxU32 pointStrideBytes = 0;
    NxU32 triangleStrideBytes = 0;
    const void* points = nullptr;
    const void* triangles = nullptr;
    NxU32 flags = 0;
};

struct NxConvexMeshDesc : NxSimpleTriangleMesh {};

struct NxTriangleMeshDesc : NxSimpleTriangleMesh {
    NxHeightFieldAxis heightFieldVerticalAxis = NX_NOT_HEIGHTFIELD;
    NxReal heightFieldVerticalExtent = 0;
    NxReal convexEdgeThreshold = 0.001f;
};

/// Cooked meshes belong to the SDK object, and any number of shapes may use one.
class NxConvexMesh {
protected:
    ~NxConvexMesh() = default;
};

class NxTriangleMesh {
public:
    /// The points and triangles in the descriptor stay the mesh's.
    virtual bool saveToDesc(NxTriangleMeshDesc& desc) const = 0;

protected:
    ~NxTriangleMesh() = default;
};
