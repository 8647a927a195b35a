/*
 * Builds convex bodies from the points of hull models. One model passes from create through
 * createFromPoints to reducedHull, and its mass is worked out on the way; several become children
 * of one compound with a common mass. The hulls are finished before createBody is called, so
 * points that give no hull leave the actor's earlier body in place.
 */
#include "physics/bullet/VoBulletHullActor.h"

#include "core/node/Console.h"

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include <algorithm>
#include <span>
#include <vector>

using namespace Vo::Bullet;

namespace {

/// A compound that owns its children.
class HullCompound final : public btCompoundShape {
public:
    HullCompound() : btCompoundShape(false) {}

    void add(std::unique_ptr<btConvexHullShape> hull, const btTransform& pose)
    {
        // Bullet's compound keeps only the bare pointer and does not delete it. The hull stays at
        // its address when ownership moves into the vector.
        addChildShape(pose, hull.get());
        m_childShapes.push_back(std::move(hull));
    }

private:
    std::vector<std::unique_ptr<btConvexHullShape>> m_childShapes;
};

/// Null when the points give no hull. Bullet itself would make one of nothing, or of points that are not finite.
std::unique_ptr<btConvexHullShape> reducedHull(std::span<const VoActor::Point> points)
{
    std::vector<btVector3> cloud;
    for (const VoActor::Point& point : points)
        cloud.push_back(toEngine(point));
    if (cloud.empty() || !std::ranges::all_of(cloud, [](const btVector3& point) { return isFinite(point); }))
        return nullptr;

    // Borrows the points, so the cloud has to live until the reduced hull has been built.
    const btConvexPointCloudShape cloudShape(cloud.data(), static_cast<int>(cloud.size()), {1, 1, 1});
    btShapeHull reduced(&cloudShape);
    if (!reduced.buildHull(cloudShape.getMargin()))
        return nullptr;

    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounding box, which is then worked out once for the full set of
    // points below.
    for (const btVector3& vertex : std::span(reduced.getVertexPointer(), reduced.numVertices()))
        hull->addPoint(vertex, false);
    hull->recalcLocalAabb();
    return hull;
}

/// A mesh that is wound inward weighs as much as one wound outward.
double solidVolume(const VoHullActorModel& model)
{
    // The signed volume depends on the winding: -8 counts as 8. A negative mass would otherwise
    // reach Bullet.
    return std::abs(VoHullActor::volume(model));
}

} // namespace

bool VoBulletHullActor::create(VoScene* scene, const VoHullActorModel& model, float density, float restitution,
                               float staticFriction, float dynamicFriction)
{
    return createFromPoints(scene, static_cast<int>(model.points.length()), model.points,
                            static_cast<float>(density * solidVolume(model)), restitution, staticFriction,
                            dynamicFriction);
}

bool VoBulletHullActor::createFromPoints(VoScene* scene, int pointCount, const Vo::VoArray<Point>& points, float mass,
                                         float restitution, float staticFriction, float)
{
    // Keeps the count within the array, as first() requires: with 8 points, 100 becomes 8 and -3
    // becomes 0, which gives no hull and so false.
    const std::size_t count = std::min(points.length(), static_cast<std::size_t>(std::max(pointCount, 0)));
    auto hull = reducedHull(std::span(points).first(count));
    return hull && createBody(scene, std::move(hull), mass) && setMaterial(restitution, staticFriction);
}

bool VoBulletHullActor::createMulti(const ActorDescription& description, const Vo::VoArray<VoHullActorModel>& models)
{
    if (models.length() == 1)
        return create(description.scene, models[0], description.isStatic ? 0.0f : description.density,
                      description.restitution, description.staticFriction, description.dynamicFriction);

    auto compound = std::make_shared<HullCompound>();
    double totalVolume = 0;
    for (const VoHullActorModel& model : models) {
        // A skipped model adds neither a shape nor volume. If none is left, the child count below
        // makes the creation fail.
        if (!model.valid || model.triangleCount == 0)
            continue;
        auto hull = reducedHull(model.points);
        if (!hull) {
            printMessage("ERROR: CREATE MULTI HULL - EXITING \n");
            return false;
        }
        compound->add(std::move(hull), toEngine(model.localPose));
        totalVolume += solidVolume(model);
    }
    // The density applies to the sum: volumes 2 and 3 at density 4 weigh 20.
    return compound->getNumChildShapes() > 0 &&
           createBody(description.scene, compound, massOf(description, totalVolume)) &&
           setMaterial(description.restitution, description.staticFriction);
}
