#pragma once

#include "NxMaterial.h"
#include "NxMeshDesc.h"

enum NxShapeType {
    NX_SHAPE_PLANE,
    NX_SHAPE_SPHERE,
    NX_SHAPE_BOX,
    NX_SHAPE_CAPSULE,
    NX_SHAPE_CONVEX = 5,
    NX_SHAPE_MESH
};
enum NxShapeFlag { NX_SF_FEATURE_INDICES = 0x20 };
enum NxMeshShapeFlag { NX_MESH_SMOOTH_SPHERE_COLLISIONS = 1 };

class NxShapeDesc {
public:
    NxShapeType getType() const { return type; }

    NxMat34 localPose;
    NxU32 shapeFlags = 0x120008;
    NxMaterialIndex materialIndex = 0;

protected:
    explicit NxShapeDesc(NxShapeType type) : type(type) {}

private:
    NxShapeType type;
};

/// Everything below y = 0 is solid.
struct NxPlaneShapeDesc : NxShapeDesc {
    NxPlaneShapeDesc() : NxShapeDesc(NX_SHAPE_PLANE) {}
};

struct NxBoxShapeDesc : NxShapeDesc {
    NxBoxShapeDesc() : NxShapeDesc(NX_SHAPE_BOX) {}
    NxVec3 dimensions; ///< Half the edge lengths.
};

struct NxSphereShapeDesc : NxShapeDesc {
    NxSphereShapeDesc() : NxShapeDesc(NX_SHAPE_SPHERE) {}
    NxReal radius = 1;
};

struct NxCapsuleShapeDesc : NxShapeDesc {
    NxCapsuleShapeDesc() : NxShapeDesc(NX_SHAPE_CAPSULE) {}
    NxReal radius = 1;
    NxReal height = 1; ///< Of the cylindrical part, along y.
};

struct NxConvexShapeDesc : NxShapeDesc {
    NxConvexShapeDesc() : NxShapeDesc(NX_SHAPE_CONVEX) {}
    NxConvexMesh* meshData = nullptr;
    NxU32 meshFlags = 0;
};

struct NxTriangleMeshShapeDesc : NxShapeDesc {
    NxTriangleMeshShapeDesc() : NxShapeDesc(NX_SHAPE_MESH) {}
    NxTriangleMesh* meshData = nullptr;
};

class NxShape {
public:
    virtual NxShapeType getType() const = 0;
    virtual NxMat34 getGlobalPose() const = 0;

protected:
    ~NxShape() = default;
};
