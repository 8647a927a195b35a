#pragma once

#include "Meshes.h"

#include <NxActor.h>

#include <variant>

namespace physx {

class Shape final : public NxShape {
public:
    using Desc = std::variant<NxPlaneShapeDesc, NxBoxShapeDesc, NxSphereShapeDesc, NxCapsuleShapeDesc,
                              NxConvexShapeDesc, NxTriangleMeshShapeDesc>;

    /// Null for a shape without size or mesh.
    static std::unique_ptr<Shape> create(const NxShapeDesc& desc);

    NxShapeType getType() const override { return common().getType(); }
    NxMat34 getGlobalPose() const override;

    const NxShapeDesc& common() const;
    void drawWireFrame(btIDebugDraw& canvas, const btVector3& colour) const;

    Desc desc;
    const NxActor* actor = nullptr;
    btTransform localPose = btTransform::getIdentity();
    btVector3 centre{0, 0, 0}; ///< The point of the shape's own frame about which `solid` is taken.
    MassProperties solid;
    std::shared_ptr<btCollisionShape> collider; ///< Also keeps a cooked mesh alive that was released too early.

private:
    bool build(const NxPlaneShapeDesc& plane);
    bool build(const NxBoxShapeDesc& box);
    bool build(const NxSphereShapeDesc& sphere);
    bool build(const NxCapsuleShapeDesc& capsule);
    bool build(const NxConvexShapeDesc& convex);
    bool build(const NxTriangleMeshShapeDesc& triangles);

    const CookedMesh* cooked = nullptr;
};

} // namespace physx
