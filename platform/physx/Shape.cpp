/*
 * Turns a shape description into a Bullet collider, with the mass properties an actor needs, and
 * draws the result as lines. Shape::create copies the description, then lets the `build` for its
 * kind fill in the rest and say whether the sizes or the mesh are usable. Primitive shapes own
 * their collider, whereas mesh shapes share the one inside the cooked mesh.
 */
#include "Shape.h"

#include "Conversions.h"

namespace physx {
namespace {

bool isLength(NxReal value)
{
    return value > 0 && std::isfinite(value);
}

Shape::Desc copyOf(const NxShapeDesc& desc)
{
    switch (desc.getType()) {
    case NX_SHAPE_BOX:
        return static_cast<const NxBoxShapeDesc&>(desc);
    case NX_SHAPE_SPHERE:
        return static_cast<const NxSphereShapeDesc&>(desc);
    case NX_SHAPE_CAPSULE:
        return static_cast<const NxCapsuleShapeDesc&>(desc);
    case NX_SHAPE_CONVEX:
        return static_cast<const NxConvexShapeDesc&>(desc);
    case NX_SHAPE_MESH:
        return static_cast<const NxTriangleMeshShapeDesc&>(desc);
    default:
        // The copy keeps the full type of the description, so getType must agree with the object's
        // real type in each of these casts.
        return static_cast<const NxPlaneShapeDesc&>(desc);
    }
}

} // namespace

std::unique_ptr<Shape> Shape::create(const NxShapeDesc& desc)
{
    auto shape = std::make_unique<Shape>();
    shape->desc = copyOf(desc);
    shape->localPose = toBullet(desc.localPose);
    const bool built = std::visit([&](const auto& kind) { return shape->build(kind); }, shape->desc);
    return built && desc.localPose.isFinite() ? std::move(shape) : nullptr;
}

bool Shape::build(const NxPlaneShapeDesc&)
{
    collider.reset(new btStaticPlaneShape({0, 1, 0}, 0));
    return true;
}

bool Shape::build(const NxBoxShapeDesc& box)
{
    // The dimensions are half extents: (1, 2, 3) makes a box of 2 by 4 by 6.
    collider.reset(new btBoxShape(toBullet(box.dimensions)));
    solid = MassProperties::box(toBullet(box.dimensions));
    return isLength(box.dimensions.x) && isLength(box.dimensions.y) && isLength(box.dimensions.z);
}

bool Shape::build(const NxSphereShapeDesc& sphere)
{
    collider.reset(new btSphereShape(sphere.radius));
    solid = MassProperties::capsule(sphere.radius, 0);
    return isLength(sphere.radius);
}

bool Shape::build(const NxCapsuleShapeDesc& capsule)
{
    // The height is the distance between the centres of the two round ends, along y. A radius of
    // 0.5 and a height of 2 make a capsule 3 long.
    collider.reset(new btCapsuleShape(capsule.radius, capsule.height));
    solid = MassProperties::capsule(capsule.radius, capsule.height);
    return isLength(capsule.radius) && isLength(capsule.height);
}

bool Shape::build(const NxConvexShapeDesc& convex)
{
    auto* mesh = static_cast<ConvexMesh*>(convex.meshData);
    if (!mesh)
        return false;
    // Points at the collider inside the mesh but counts as a share of the whole mesh, which also
    // keeps `cooked` valid. Shapes of one mesh use the same collider, so changing its margin or
    // scaling would change them all.
    collider = {mesh->shared_from_this(), &mesh->collider};
    cooked = &mesh->cooked;
    centre = mesh->centre;
    solid = mesh->solid;
    return true;
}

bool Shape::build(const NxTriangleMeshShapeDesc& triangles)
{
    auto* mesh = static_cast<TriangleMesh*>(triangles.meshData);
    if (!mesh)
        return false;
    collider = {mesh->shared_from_this(), &mesh->collider};
    cooked = &mesh->cooked;

    // A surface has no volume, so it weighs as its bounding box, given some thickness.
    const btVector3& low = mesh->collider.getLocalAabbMin();
    const btVector3& high = mesh->collider.getLocalAabbMax();
    btVector3 halfExtents = (high - low) / 2;
    // Raises each side to at least 0.01, so half extents of (2, 0.004, 2) become (2, 0.01, 2) and
    // a flat mesh still has a volume.
    halfExtents.setMax({0.01f, 0.01f, 0.01f});
    centre = (low + high) / 2;
    solid = MassProperties::box(halfExtents);
    return true;
}

const NxShapeDesc& Shape::common() const
{
    return std::visit([](const NxShapeDesc& kind) -> const NxShapeDesc& { return kind; }, desc);
}

NxMat34 Shape::getGlobalPose() const
{
    // Needs `actor`, which create leaves null. The local pose applies first: with an unrotated
    // actor at (0, 5, 0), a shape at (1, 0, 0) is at (1, 5, 0).
    return toNx(toBullet(actor->getGlobalPose()) * localPose);
}

void Shape::drawWireFrame(btIDebugDraw& canvas, const btVector3& colour) const
{
    const btTransform pose = toBullet(getGlobalPose());
    if (cooked) {
        const auto corner = [&](NxU32 index) { return pose * toBullet(cooked->points[index]); };
        for (const auto& [a, b, c] : cooked->triangles)
            canvas.drawTriangle(corner(a), corner(b), corner(c), colour, 1);
    } else if (const auto* box = std::get_if<NxBoxShapeDesc>(&desc)) {
        canvas.drawBox(-toBullet(box->dimensions), toBullet(box->dimensions), pose, colour);
    } else if (const auto* sphere = std::get_if<NxSphereShapeDesc>(&desc)) {
        canvas.drawSphere(sphere->radius, pose, colour);
    } else if (const auto* capsule = std::get_if<NxCapsuleShapeDesc>(&desc)) {
        canvas.drawCapsule(capsule->radius, capsule->height / 2, 1, pose, colour);
    } else {
        // Only a plane gets here, as a convex or triangle shape without a cooked mesh is never
        // created.
        canvas.drawPlane({0, 1, 0}, 0, pose, colour);
    }
}

} // namespace physx
